#pragma once

#include "frame/forward.h"
#include "frame/menus/base_menu.h"
#include "frame/menus/text_reference.h"

namespace Korvel::HyperCasualSetup::UI {

/// Covers the heads-up display while the game is paused.
class PauseMenu : public BaseMenu {
public:
    static void Describe(Fields<PauseMenu>& fields);

    using BaseMenu::Prepare;
    /// Shows the level's score and grade so far.
    void Prepare(const BaseLevelPlayer& player);

    Callback<void(PauseMenu&)> onContinueClicked;
    Callback<void(PauseMenu&)> onMenuClicked;
    Callback<void(PauseMenu&)> onGoToDefaultLevelClicked;
    Callback<bool(PauseMenu&)> onRestartClicked;

protected:
    void OnCreate() override;

private:
    Ref<Button> _restartButton;
    Ref<Button> _mainMenuButton;
    Ref<Button> _continueButton;
    Ref<Button> _goToDefaultLevelButton;
    TextReference _scoreText;
    TextReference _challengeText;
};

}  // namespace Korvel::HyperCasualSetup::UI
