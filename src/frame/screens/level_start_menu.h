#pragma once

#include "foundation/reuse/reusable_reference.h"
#include "frame/forward.h"
#include "frame/menus/base_menu.h"

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::HyperCasualSetup::UI {

/// "Tap to start": shown once for each level, however many of its components wait for the tap.
class LevelStartMenu : public BaseMenu {
public:
    static constexpr std::string_view c_levelStartActionKey = "lsm_start";

    static void Describe(Fields<LevelStartMenu>& fields);

    /// Opens the flow controller's extra menu of that index. Without such a menu, `onLevelStart` runs at once.
    static void OpenMenu(Core::LevelPlayer& player, int extraMenuIndex, const Callback<void()>& onLevelStart);
    /// Calls `onLevelStart` after the tap, or at once if this level has had it. The menu opens when the flow is idle.
    void OpenMenu(FlowController& flow, BaseLevelPlayer& player, const Callback<void()>& onLevelStart);
    static void AddOnStartAction(BaseLevelPlayer& player, const Callback<void()>& action);

    void Prepare() override;
    /// Closes the menu and then runs the start actions; false unless it is the open top of the stack.
    bool PlayGame();
    /// The level player's session that it was last shown for.
    std::uint32_t CurrentSession() const { return _currentSession; }

    Ref<Button> playButton;
    ReusableReference gameStartSoundEffect;
    ReusableReference menuOpenSoundEffect;

private:
    void StartLevel();

    std::uint32_t _currentSession = 0;
    std::uint32_t _pushedForSession = 0;
};

}  // namespace Korvel::HyperCasualSetup::UI
