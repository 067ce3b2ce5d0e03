#pragma once

#include "devtools/debug_menu/debug_menu.h"

namespace Korvel::DebugMenu {

class LogViewer;

/// Opens the log viewer, and resets the progress.
class DebugMenuDebugging final : public Component, public IDebugMenuExtension {
public:
    static void Describe(Fields<DebugMenuDebugging>& fields);

    void Init(DebugMenu& debugMenu) override;
    /// Made on first use, beside the debug menu.
    LogViewer& LogViewerInstance();
    /// In place of the debug menu, until the viewer closes.
    void OpenLogViewer();
    void CloseLogViewer();
    /// Also forgets every preference, the remote override with them.
    void ResetProgress();

    Ref<LogViewer> logViewerRes;
    Ref<UI::Button> openLogViewerButton;
    Ref<UI::Button> resetProgressButton;

private:
    Ref<LogViewer> _logViewer;
    Ref<DebugMenu> _menu;
};

}  // namespace Korvel::DebugMenu
