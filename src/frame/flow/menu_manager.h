#pragma once

#include <deque>
#include <initializer_list>

#include "frame/flow/default_level_loader.h"
#include "frame/flow/flow_action.h"
#include "frame/flow/level_end_results.h"
#include "frame/flow/level_selector.h"
#include "frame/levels/base_level_player.h"
#include "frame/menus/menu_manager.h"

namespace Korvel::HyperCasualSetup::UI {

class GameHud;
class GameOverMenu;
class MainMenu;
class PauseMenu;

/// The flow controller: takes the game from menu to level to menu, and credits every won level.
///
/// Each transition is a script of actions that run one at a time. While one runs the controller is busy and refuses
/// requests, so two taps can't interleave two transitions. A request that names a menu also needs that menu to be the
/// open top of the stack. An action that fails is logged, and the flow goes on.
class MenuManager : public Korvel::UI::MenuManager {
public:
    using Action = FlowAction;
    using ActionType = FlowAction::Type;
    using Operation = FlowAction::Operation;
    using DefaultLevelLoader = UI::DefaultLevelLoader;
    using ILevelLoader = UI::ILevelLoader;
    using LevelEndResults = UI::LevelEndResults;
    using LevelSelector = UI::LevelSelector;

    static void Describe(Fields<MenuManager>& fields);

    /// The controller that shows `menu`; throws when it has none.
    static MenuManager& Of(const BaseMenu& menu);

    /// Opens the main menu or, without one, the next level. If the scene holds a level player with a level, it only
    /// starts that one, as a test.
    void StartGame(Core::BaseGameContext& context, bool& testMode) override;

    const Ref<AGameContext>& Context() const { return _gameContext; }
    Ref<Core::LevelPlayer> CurrentLevel() const override { return CurrentPlayer(); }
    Ref<BaseLevelPlayer> CurrentPlayer() const { return _levelLoader ? _levelLoader->CurrentPlayer() : nullptr; }
    const Ref<GameHud>& CurrentHud() const { return _currentHud; }
    /// The running level's own if it has one, else the default one, if any.
    Ref<GameOverMenu> CurrentGameOverMenu() const;
    LevelEndResults CurrentResults() const { return _currentLevelInfo.results; }
    /// Stays after the level has closed.
    Core::LevelId LastOpenedId() const { return _lastId; }
    bool TryGetLastOpenedLinearIndex(int& index) const;

    const Ref<ILevelLoader>& LevelLoader() const { return _levelLoader; }
    void SetLevelLoader(const Ref<ILevelLoader>& loader);

    bool IsBusy() const { return _isBusy; }
    bool IsTopAndReady(const Ref<BaseMenu>& menu) const;
    /// Calls back now if the controller is idle, else when it next becomes so.
    void NotifyWhenAvailable(const Callback<void()>& action);
    /// Goes on with the next action: for a custom action to report its end.
    void ConsumeQueue();

    void MainMenuPlayAction(const Ref<BaseMenu>& menu);
    void MainMenuToLevelSelect(const Ref<BaseMenu>& menu);
    void MainMenuToMarket(const Ref<BaseMenu>& menu);
    void LevelMenuBack(const Ref<BaseMenu>& menu);
    void MarketToMain(const Ref<BaseMenu>& menu);
    bool PauseGame(const Ref<BaseMenu>& menu);
    void PauseMenuContinue(const Ref<BaseMenu>& menu);
    void GameToMenu(const Ref<BaseMenu>& menu);
    void OpenNextLevel(const Ref<BaseMenu>& menu);
    /// Closes `menu`, and nothing else.
    bool TryPopMenu(const Ref<BaseMenu>& menu);

    // These are refused only while busy. `args` are the level loader's load parameters.
    /// Plays the last opened level again, with the menus that it had.
    bool LevelRestart(const Value& args = {});
    /// Opens a level, locked or not, with the default menus.
    bool TryOpenLevel(Core::LevelId id);
    /// With no `hud` it shows none; the other two then fall back on the default menus.
    bool TryOpenLevel(Core::LevelId id, const Ref<BaseMenu>& hud, const Ref<GameOverMenu>& ownGameOverMenu,
                      const Ref<PauseMenu>& ownPauseMenu, const Value& args = {});
    void GoToDefaultLevel() { TryOpenLevel(levelSelector.startLevelOverride); }

    /// Makes the level selector's choice the level that the next level action opens.
    void UpdateNextLevelToPlay();

    LevelSelector levelSelector;
    MenuReference gameHud;
    MenuReference pauseMenu;
    MenuReference loadingMenu;  ///< Shown over the others, outside the stack.
    MenuReference gameOverMenu;
    MenuReference mainMenu;
    MenuReference levelSelectMenu;
    MenuReference marketMenu;
    Ref<ILevelLoader> levelLoaderComponent;  ///< In place of the default loader.

    /// Raised when a level has started, before its heads-up display opens.
    Event<MenuManager&, BaseLevelPlayer&> onPlayerCreated;

protected:
    void OnCreate() override;

    // Each ties a screen to this controller's requests, before every operation on it.
    virtual Ref<BaseMenu> PrepareLevelSelectMenu();
    virtual Ref<GameHud> PrepareGameHud(const Ref<BaseLevelPlayer>& player);
    virtual Ref<PauseMenu> PreparePauseMenu(BaseLevelPlayer& player, const Ref<PauseMenu>& menu);
    virtual Ref<MainMenu> PrepareMainMenu();
    Ref<GameOverMenu> PrepareGameOver(const Ref<GameOverMenu>& menu);
    Ref<BaseMenu> PrepareMarket();

    /// Queues `script` and starts on the queue; the controller must be idle.
    void Run(std::initializer_list<Action> script);

private:
    /// The menus that a level was opened with, in place of the default ones.
    struct LevelMenus {
        Ref<GameHud> hud;
        Ref<GameOverMenu> gameOverMenu;
        Ref<PauseMenu> pauseMenu;
    };

    struct CurrentLevelInfo {
        LevelEndResults results;
        LevelMenus menus;
        bool handled = false;  ///< Its end has been acted on.
    };

    void InitializeMenus();
    bool TryStartTestLevel();
    void SwitchMenu(const Ref<BaseMenu>& from, ActionType to);
    void RunNextLevel();
    Action KeepMenusAction(LevelMenus menus);

    void ExecuteAction(const Action& action);
    void ExecuteMenuAction(const Action& action);
    Ref<BaseMenu> PrepareMenu(const Action& action);
    bool TryStackOperation(const Action& action, const Ref<BaseMenu>& menu);
    void ShowLoading(bool show);
    Task ConsumeQueueWhen(Wait wait);
    void OpenLevel(const Value& args);
    void CloseLevel();

    void OnLevelLoaded(const Ref<BaseLevelPlayer>& player);
    void AbandonLevel();
    void OnLevelFinished(BaseLevelPlayer& player, BaseLevelPlayer::LevelFinishParams params);
    void CreditWin(LevelEndResults& results);
    void FinishLevel();

    Ref<AGameContext> _gameContext;
    DefaultLevelLoader _defaultLoader;
    Ref<ILevelLoader> _levelLoader;
    Ref<GameHud> _currentHud;
    CurrentLevelInfo _currentLevelInfo;
    Core::LevelId _id;  ///< What the next level action opens.
    Core::LevelId _lastId;
    std::deque<Action> _queue;
    unsigned _consumeCount = 0;
    bool _isBusy = false;
    Event<> _onAvailable;
};

}  // namespace Korvel::HyperCasualSetup::UI
