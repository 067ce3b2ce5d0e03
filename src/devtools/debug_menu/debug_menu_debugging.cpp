/*
 * One button leads to the log viewer, the other clears the saved state. The viewer and the menu
 * take turns: opening the viewer hides the menu, and the viewer's close event brings it back
 * through Show, so the pages get their opening event again.
 */
#include "devtools/debug_menu/debug_menu_debugging.h"

#include "devtools/debug_menu/log_viewer.h"
#include "engine/core/preferences.h"
#include "engine/core/world.h"
#include "engine/ui/widgets/button.h"
#include "frame/context/a_game_context.h"

namespace Korvel::DebugMenu {

void DebugMenuDebugging::Describe(Fields<DebugMenuDebugging>& fields) {
    fields.Add("logViewerRes", &DebugMenuDebugging::logViewerRes)
        .Add("openLogViewerButton", &DebugMenuDebugging::openLogViewerButton)
        .Add("resetProgressButton", &DebugMenuDebugging::resetProgressButton);
}

void DebugMenuDebugging::Init(DebugMenu& debugMenu) {
    // Set first, because LogViewerInstance below takes the menu's parent from it.
    _menu = debugMenu;
    openLogViewerButton->onClick += Bind(this, &DebugMenuDebugging::OpenLogViewer);
    // This call already creates the viewer, then closes it. CloseLogViewer is not subscribed yet,
    // so this close does not show the menu.
    LogViewerInstance().Close();
    resetProgressButton->onClick += Bind(this, &DebugMenuDebugging::ResetProgress);
}

LogViewer& DebugMenuDebugging::LogViewerInstance() {
    if (!_logViewer) _logViewer = Instantiate(logViewerRes, {.parent = _menu->GetTransform().Parent()});
    return *_logViewer;
}

void DebugMenuDebugging::OpenLogViewer() {
    _menu->Hide();
    LogViewer& viewer = LogViewerInstance();
    viewer.Open();
    // Without the removal, a second opening would add a second handler, and one close would call
    // Show twice.
    viewer.OnClose -= Bind(this, &DebugMenuDebugging::CloseLogViewer);
    viewer.OnClose += Bind(this, &DebugMenuDebugging::CloseLogViewer);
}

void DebugMenuDebugging::CloseLogViewer() {
    _menu->Show();
}

void DebugMenuDebugging::ResetProgress() {
    HyperCasualSetup::AGameContext& context = *_menu->Context();
    context.GameProgressValue().ResetAllData();
    World::Get<Preferences>().DeleteAll();
    // Comes after the reset, so that the save holds the cleared progress.
    context.RequestSave();
}

}  // namespace Korvel::DebugMenu
