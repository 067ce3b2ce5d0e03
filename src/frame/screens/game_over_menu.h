#pragma once

#include "frame/flow/level_end_results.h"
#include "frame/menus/base_menu.h"
#include "frame/menus/text_reference.h"

namespace Korvel {
class AReusableItem;
}

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::HyperCasualSetup::UI {

/// Follows a won level, with the best score and grade that it has had.
class GameOverMenu : public BaseMenu {
public:
    static constexpr std::string_view c_nextLevelActionKey = "kvgm_nxt";

    static void Describe(Fields<GameOverMenu>& fields);

    /// Calls `action` whenever the player asks to go on from this level, whether or not the flow accepts.
    static void AddNextLevelAction(Core::LevelPlayer& player, const Callback<void(GameOverMenu&)>& action);

    using BaseMenu::Prepare;
    /// `results` must be those of a won level.
    void Prepare(AGameContext& gameContext, LevelEndResults results);

    void GoToMenuAction() { onMenuClicked(*this); }
    void NextLevelAction();
    /// Only asks for the next level, without the level's own actions.
    void NextLevelAction(BaseMenu& menu) { openNextLevel(menu); }
    /// Under the flow controller it gives up the level, so it does nothing once that has finished.
    void RestartLevelAction();

    const LevelEndResults& Results() const { return _results; }
    void SetResults(LevelEndResults results) { _results = std::move(results); }
    TextReference& ScoreText() { return _scoreText; }
    const Ref<Button>& MenuButton() const { return goToMenuButton; }

    std::string scoreFormat = "x {0}";
    std::string challengeFormat = "x {0}";
    Ref<Button> goToMenuButton;
    Ref<Button> goToNextLevel;
    Ref<Button> restartLevelButton;

    Callback<void(GameOverMenu&)> onMenuClicked;
    Callback<void(BaseMenu&)> openNextLevel;
    Callback<bool(GameOverMenu&)> onRestartClicked;

protected:
    void OnCreate() override;

private:
    LevelEndResults _results;
    TextReference _scoreText;
    Ref<AReusableItem> _scoreEffect;
    TextReference _challengeText;
    Ref<AReusableItem> _challengeEffect;
};

}  // namespace Korvel::HyperCasualSetup::UI
