#pragma once

#include "devtools/debug_menu/debug_menu.h"
#include "level/catalogue/level_id.h"

namespace Korvel::UI {
class TextField;
}

namespace Korvel::DebugMenu {

/// Moves between levels: the next, the previous, or the one whose number is typed in; and ends the running one.
class DebugMenuLevelOperation final : public Component, public IDebugMenuExtension {
public:
    static void Describe(Fields<DebugMenuLevelOperation>& fields);

    void Init(DebugMenu& debugMenu) override;

    /// Opens the level after the last opened one, and makes it the next to play.
    void LevelUp();
    /// Wins the running level.
    void EndCurrentLevel();
    /// Opens the level before the last opened one, or that one again, and makes it the next to play.
    void GoToPreviousLevel();
    /// Opens the level whose number, from 1, is typed in, leaving the next level to play as it is.
    void GoToLevel();
    // These change the typed number, which stays at 1 or above.
    void IncreaseLevelInput() { StepLevelInput(1, 1); }
    void DecreaseLevelInput() { StepLevelInput(-1, 1); }
    void IncreaseLevel5xInput() { StepLevelInput(1, 5); }
    void DecreaseLevel5xInput() { StepLevelInput(-1, 5); }

    /// Opens the level once the game's menus exist; before that, nothing.
    static void SafePlayLevel(const Ref<HyperCasualSetup::AGameContext>& context, Core::LevelId id);

    Ref<UI::TextField> increaseLevelInput;  ///< A level number, from 1.
    Ref<UI::Button> levelUpButton;
    Ref<UI::Button> finishLevelButton;
    Ref<UI::Button> previousLevelButton;
    Ref<UI::Button> goToLevelButton;
    Ref<UI::Button> increaseButton;
    Ref<UI::Button> increase5xButton;
    Ref<UI::Button> decreaseButton;
    Ref<UI::Button> decrease5xButton;

private:
    void StepLevelInput(int direction, int times);
    /// Stores `id` as the next level to play, and asks for the save.
    void SaveNextLevel(Core::LevelId id) const;

    Ref<DebugMenu> _menu;
};

}  // namespace Korvel::DebugMenu
