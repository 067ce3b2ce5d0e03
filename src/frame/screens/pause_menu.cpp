/*
 * Passes button presses on to callbacks and shows the score and grade as they stood when it was
 * prepared. It neither subscribes to the player's change events nor keeps the player, so the texts
 * hold until the next `Prepare`.
 */
#include "frame/screens/pause_menu.h"

#include "engine/core/text_format.h"
#include "engine/ui/widgets/button.h"
#include "frame/levels/base_level_player.h"

namespace Korvel::HyperCasualSetup::UI {

void PauseMenu::Describe(Fields<PauseMenu>& fields) {
    fields.Base<BaseMenu>()
        .Add("_restartButton", &PauseMenu::_restartButton)
        .Add("_mainMenuButton", &PauseMenu::_mainMenuButton)
        .Add("_continueButton", &PauseMenu::_continueButton)
        .Add("_goToDefaultLevelButton", &PauseMenu::_goToDefaultLevelButton)
        .Add("_scoreText", &PauseMenu::_scoreText)
        .Add("_challengeText", &PauseMenu::_challengeText);
}

void PauseMenu::OnCreate() {
    BaseMenu::OnCreate();
    // The callbacks are read at the press, so they may be assigned after creation. The bool from
    // `onRestartClicked` isn't used.
    Listen(_restartButton, Bind(this, [this] { onRestartClicked(*this); }));
    Listen(_mainMenuButton, Bind(this, [this] { onMenuClicked(*this); }));
    Listen(_continueButton, Bind(this, [this] { onContinueClicked(*this); }));
    Listen(_goToDefaultLevelButton, Bind(this, [this] { onGoToDefaultLevelClicked(*this); }));
}

void PauseMenu::Prepare(const BaseLevelPlayer& player) {
    _challengeText.SetText(TextFormat::Number(player.LevelChallenge()));
    _scoreText.SetText(TextFormat::Number(player.Score()));
}

}  // namespace Korvel::HyperCasualSetup::UI
