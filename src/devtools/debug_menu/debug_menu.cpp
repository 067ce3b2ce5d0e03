/*
 * Each frame the menu passes a pointer press to the gesture checker, and a completed gesture shows
 * the canvas, whose enabled flag also serves as the record of whether the menu is open. Init has
 * to come first: it stores the context, then hands the menu to its pages, which can read that
 * context and subscribe to the opening event. Show raises that event, so the pages can refresh
 * themselves each time the menu goes from closed to open.
 */
#include "devtools/debug_menu/debug_menu.h"

#include "devtools/debug_menu/git_commit_version.h"
#include "engine/animator/animator.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "frame/context/a_game_context.h"

namespace Korvel::DebugMenu {

void DebugMenuOpenRitualChecker::Describe(Fields<DebugMenuOpenRitualChecker>& fields) {
    fields.Add("screenCornerPercent", &DebugMenuOpenRitualChecker::screenCornerPercent)
        .Add("patternInputTime", &DebugMenuOpenRitualChecker::patternInputTime);
}

bool DebugMenuOpenRitualChecker::Check() {
    // Frames without a press leave the count alone, so waiting too long shows up when the last
    // press is judged.
    return Input::WasPointerPressed() && Check(Input::PointerPosition(), Screen::Size(), Time::UnscaledNow());
}

bool DebugMenuOpenRitualChecker::Check(Vector2 press, Vector2 screen, float now) {
    constexpr int Last = static_cast<int>(Sequence.size()) - 1;
    // Last is 4, so the first four correct presses take the index from 0 to 4 whatever the time;
    // the fifth is judged below.
    if (_patternIndex < Last && IsIn(press, screen, Sequence[_patternIndex])) {
        ++_patternIndex;
        return false;
    }
    // With a limit of 3 seconds and a reset at 10, a last press at 12.9 passes and one at 13 does
    // not.
    if (_patternIndex == Last && IsIn(press, screen, Sequence[Last]) && now - _patternInputStart < patternInputTime) {
        return true;
    }
    // The press that breaks the sequence is not counted as a first corner, even if it lies in the
    // top left.
    Reset(now);
    return false;
}

bool DebugMenuOpenRitualChecker::IsIn(Vector2 press, Vector2 screen, Corner corner) const {
    // The height plays no part: 0.1 on a screen of 1080 by 1920 gives 108 pixels, so right starts
    // at 972 and top at 1812.
    const float side = screenCornerPercent * screen.x;
    const bool left = press.x <= side, right = press.x >= screen.x - side;
    const bool bottom = press.y <= side, top = press.y >= screen.y - side;
    switch (corner) {
        case Corner::BottomLeft: return bottom && left;
        case Corner::BottomRight: return bottom && right;
        case Corner::TopLeft: return top && left;
        case Corner::TopRight: return top && right;
    }
    return false;
}

void DebugMenuOpenRitualChecker::Reset(float now) {
    _patternIndex = 0;
    _patternInputStart = now;
}

void DebugMenu::Describe(Fields<DebugMenu>& fields) {
    fields.Add("canvas", &DebugMenu::canvas)
        .Add("extensions", &DebugMenu::extensions)
        .Add("ritualChecker", &DebugMenu::ritualChecker)
        .Add("animator", &DebugMenu::animator)
        .Add("openAnim", &DebugMenu::openAnim)
        .Add("closeButton", &DebugMenu::closeButton)
        .Add("version", &DebugMenu::version)
        .Add("commit", &DebugMenu::commit);
}

void DebugMenu::Init(Core::BaseGameContext& context) {
    _context = Ref(context).As<HyperCasualSetup::AGameContext>();
    // Runs after the context is stored, because a page may copy it in its own Init. Components
    // that are no IDebugMenuExtension are skipped.
    for (const Ref<Component>& extension : extensions) {
        if (const auto page = extension.As<IDebugMenuExtension>()) page->Init(*this);
    }
    if (closeButton) {
        closeButton->onClick.Clear();
        closeButton->onClick += Bind(this, &DebugMenu::Hide);
    }
    if (commit) commit->SetText(GitCommitVersion::CommitVersion());
    if (version) version->SetText(World::Get<Application>().version);
    canvas->SetEnabled(false);
}

void DebugMenu::Show() {
    if (IsMenuOpened()) return;
    // Raised before the canvas is enabled, so pages are set up before they appear, and a handler
    // that asks IsMenuOpened still gets false.
    OnMenuOpened();
    canvas->SetEnabled(true);
    if (animator && openAnim) animator->Play(openAnim);
}

void DebugMenu::Hide() {
    // Hide has no check like the one in Show, so this is raised even when the menu is already
    // hidden.
    OnMenuClosed();
    canvas->SetEnabled(false);
}

bool DebugMenu::IsMenuOpened() const {
    return canvas->Enabled();
}

void DebugMenu::OnFrame() {
    if (ritualChecker.Check()) Show();
}

}  // namespace Korvel::DebugMenu
