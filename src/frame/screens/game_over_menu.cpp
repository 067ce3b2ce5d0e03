/*
 * Shows the merged result of a won level and turns button presses into requests. Going on to the
 * next level also runs the actions kept among the level's extras under `c_nextLevelActionKey`, so
 * they belong to the level and not to this menu. Restarting goes to the flow controller when the
 * menu manager is one, and to `onRestartClicked` otherwise.
 */
#include "frame/screens/game_over_menu.h"

#include "engine/core/text_format.h"
#include "engine/ui/widgets/button.h"
#include "foundation/reuse/a_reusable_item.h"
#include "frame/flow/menu_manager.h"
#include "frame/screens/level_actions.h"

namespace Korvel::HyperCasualSetup::UI {

void GameOverMenu::Describe(Fields<GameOverMenu>& fields) {
    fields.Base<BaseMenu>()
        .Add("scoreFormat", &GameOverMenu::scoreFormat)
        .Add("challengeFormat", &GameOverMenu::challengeFormat)
        .Add("_scoreText", &GameOverMenu::_scoreText)
        .Add("_scoreEffect", &GameOverMenu::_scoreEffect)
        .Add("_challengeText", &GameOverMenu::_challengeText)
        .Add("_challengeEffect", &GameOverMenu::_challengeEffect)
        .Add("goToMenuButton", &GameOverMenu::goToMenuButton)
        .Add("goToNextLevel", &GameOverMenu::goToNextLevel)
        .Add("restartLevelButton", &GameOverMenu::restartLevelButton);
}

void GameOverMenu::AddNextLevelAction(Core::LevelPlayer& player, const Callback<void(GameOverMenu&)>& action) {
    AddLevelAction(player, c_nextLevelActionKey, action);
}

void GameOverMenu::OnCreate() {
    BaseMenu::OnCreate();
    Listen(goToMenuButton, Bind(this, &GameOverMenu::GoToMenuAction));
    // A lambda is needed because `NextLevelAction` is overloaded, which makes its bare address
    // ambiguous.
    Listen(goToNextLevel, Bind(this, [this] { NextLevelAction(); }));
    Listen(restartLevelButton, Bind(this, &GameOverMenu::RestartLevelAction));
}

void GameOverMenu::Prepare(AGameContext& /*gameContext*/, LevelEndResults results) {
    _results = std::move(results);
    // Reads from `_results`, since `results` has been moved from by now.
    const LevelResult& best = *Ref<LevelResult>(_results.MergedResult);
    _scoreText.SetText(TextFormat::Format(scoreFormat, best.score));
    // With the default format, a grade of 3 reads "x 3".
    _challengeText.SetText(TextFormat::Format(challengeFormat, best.levelChallenge));
    if (_scoreEffect) _scoreEffect->Play();
    if (_challengeEffect) _challengeEffect->Play();
}

void GameOverMenu::NextLevelAction() {
    // Read first: when no menu has to animate, the request closes the level before it returns.
    Event<GameOverMenu&> actions;
    if (const Ref<Core::LevelPlayer> level = GetMenuManager()->CurrentLevel()) {
        level->TryGetExtra(c_nextLevelActionKey, actions);
    }
    // Picks the overload that takes a menu, which only makes the request; the level's own actions
    // follow it.
    NextLevelAction(*this);
    actions(*this);
}

void GameOverMenu::RestartLevelAction() {
    if (const Ref<FlowController> flow = GetMenuManager().As<FlowController>()) {
        flow->CurrentPlayer()->FinishGame(false, 0);
    } else {
        onRestartClicked(*this);
    }
}

}  // namespace Korvel::HyperCasualSetup::UI
