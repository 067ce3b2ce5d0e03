/*
 * Shows the score and grade of the flow controller's current level player, and hands presses of
 * its buttons to that controller. Preparing subscribes to the player's change events and writes
 * the present values; the handlers then rewrite a text and play its effect, if it has one.
 */
#include "frame/screens/game_hud.h"

#include "engine/core/text_format.h"
#include "engine/ui/widgets/button.h"
#include "foundation/reuse/a_reusable_item.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::HyperCasualSetup::UI {

void GameHud::Describe(Fields<GameHud>& fields) {
    fields.Base<BaseMenu>()
        .Add("pauseButton", &GameHud::pauseButton)
        .Add("restartButton", &GameHud::restartButton)
        .Add("_scoreText", &GameHud::_scoreText)
        .Add("_scoreEffect", &GameHud::_scoreEffect)
        .Add("_challengeText", &GameHud::_challengeText)
        .Add("_challengeEffect", &GameHud::_challengeEffect);
}

void GameHud::OnCreate() {
    BaseMenu::OnCreate();
    Listen(pauseButton, Bind(this, &GameHud::PauseAction));
    Listen(restartButton, Bind(this, &GameHud::RestartAction));
}

void GameHud::Prepare() {
    BaseLevelPlayer& player = *FlowController::Of(*this).CurrentPlayer();
    // This runs before `_currentSession` is updated, so an override can compare that with
    // `player.Session()` to tell a new level from the one it was showing.
    Prepare(player);
    BaseMenu::Prepare();
    _currentSession = player.Session();
}

void GameHud::Prepare(BaseLevelPlayer& player) {
    player.OnScoreChange.SubscribeOnce(Bind(this, &GameHud::ShowScore));
    player.OnLevelChallengeChange.SubscribeOnce(Bind(this, &GameHud::ShowChallenge));
    // The texts are written directly and not through the handlers, so preparing the display plays
    // no effect.
    _challengeText.SetText(TextFormat::Number(player.LevelChallenge()));
    _scoreText.SetText(TextFormat::Number(player.Score()));
}

void GameHud::PauseAction() {
    if (FlowController::Of(*this).PauseGame(this)) onPause(*this);
}

void GameHud::RestartAction() {
    if (FlowController::Of(*this).LevelRestart(this)) onRestart(*this);
}

void GameHud::ShowScore(BaseLevelPlayer& /*player*/, float score) {
    // Rounds down, so 9.9 still shows as 9.
    _scoreText.SetText(TextFormat::Number(Math::FloorToInt(score)));
    if (_scoreEffect) _scoreEffect->Play();
}

void GameHud::ShowChallenge(BaseLevelPlayer& /*player*/, int challenge) {
    _challengeText.SetText(TextFormat::Number(challenge));
    if (_challengeEffect) _challengeEffect->Play();
}

}  // namespace Korvel::HyperCasualSetup::UI
