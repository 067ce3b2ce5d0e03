/*
 * Turns an action into the menu that it concerns, with the menu's buttons wired to this manager.
 * ExecuteMenuAction calls PrepareMenu before each stack operation, for closing as well as opening
 * and again on a retry, so one instance may be prepared many times. Callbacks are therefore
 * assigned, not added, and a new preparation replaces the old handlers. The pause and game over
 * menus are also filled from the current level.
 */
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/market/base_market_menu.h"
#include "frame/screens/game_hud.h"
#include "frame/screens/game_over_menu.h"
#include "frame/screens/main_menu.h"
#include "frame/screens/pause_menu.h"
#include "frame/selection/level_select_menu.h"

namespace Korvel::HyperCasualSetup::UI {

// May give null, for `Null` or for a menu that isn't there. With popUntil, null stands for an
// empty stack, which TryStackOperation compares with the top menu.
Ref<BaseMenu> MenuManager::PrepareMenu(const Action& action) {
    switch (action.type) {
        case ActionType::MainMenu: return PrepareMainMenu();
        case ActionType::LevelSelect: return PrepareLevelSelectMenu();
        case ActionType::Market: return PrepareMarket();
        // Also remembered in `_currentHud`, whichever operation the action asks for.
        case ActionType::Hud: return _currentHud = PrepareGameHud(CurrentPlayer());
        case ActionType::GameOver: return PrepareGameOver(CurrentGameOverMenu());
        case ActionType::CustomMenu: return action.data.CastRef<BaseMenu>();
        case ActionType::Null: return nullptr;
        case ActionType::Pause: {
            // A level's own pause menu goes before the shared one. There must be a current player,
            // as it is dereferenced below.
            const Ref<PauseMenu>& own = _currentLevelInfo.menus.pauseMenu;
            return PreparePauseMenu(*CurrentPlayer(), own ? own : pauseMenu.GetTyped<PauseMenu>());
        }
        default: throw InvalidOperation("It names no menu.");
    }
}

Ref<MainMenu> MenuManager::PrepareMainMenu() {
    Ref<MainMenu> menu = mainMenu.GetTyped<MainMenu>();
    if (!menu) return nullptr;
    menu->onPlayGame = Bind(this, &MenuManager::MainMenuPlayAction);
    menu->openLevelsMenu = Bind(this, &MenuManager::MainMenuToLevelSelect);
    menu->openMarket = Bind(this, &MenuManager::MainMenuToMarket);
    return menu;
}

Ref<BaseMenu> MenuManager::PrepareLevelSelectMenu() {
    const Ref<LevelSelectMenu> menu = levelSelectMenu.Instance().As<LevelSelectMenu>();
    // A menu of another class is still returned, but gets no callbacks or parameters here.
    if (!menu) return levelSelectMenu.Instance();
    // A locked level keeps its button, but a tap on it opens nothing; `TryOpenLevel` itself opens any level.
    menu->onLevelSelected = Bind(this, [this](Core::LevelId id) {
        const AGameContext& context = *_gameContext;
        return context.GameProgressValue().IsUnlocked(*context.GetLevelData(), id, context) && TryOpenLevel(id);
    });
    menu->onBackPressed = Bind(this, &MenuManager::LevelMenuBack);
    menu->SetParameters(*_gameContext);
    return menu;
}

Ref<BaseMenu> MenuManager::PrepareMarket() {
    // As with level selection, a menu of another class is returned below as it is.
    if (const Ref<BaseMarketMenu> market = marketMenu.Instance().As<BaseMarketMenu>()) {
        market->backButtonAction = Bind(this, &MenuManager::MarketToMain);
    }
    return marketMenu.Instance();
}

Ref<GameHud> MenuManager::PrepareGameHud(const Ref<BaseLevelPlayer>& /*player*/) {
    return gameHud.GetTyped<GameHud>();
}

Ref<PauseMenu> MenuManager::PreparePauseMenu(BaseLevelPlayer& player, const Ref<PauseMenu>& menu) {
    // Runs before the handlers are set, so those assigned below replace any that it sets.
    menu->Prepare(player);
    menu->onContinueClicked = Bind(this, &MenuManager::PauseMenuContinue);
    menu->onMenuClicked = Bind(this, &MenuManager::GameToMenu);
    menu->onRestartClicked = Bind(this, &MenuManager::LevelRestart);
    menu->onGoToDefaultLevelClicked = Bind(this, &MenuManager::GoToDefaultLevel);
    return menu;
}

Ref<GameOverMenu> MenuManager::PrepareGameOver(const Ref<GameOverMenu>& menu) {
    // The results come from `_currentLevelInfo`, which CloseLevel empties, so the menu has to be
    // prepared before the level is closed.
    menu->Prepare(*_gameContext, _currentLevelInfo.results);
    menu->onMenuClicked = Bind(this, &MenuManager::GameToMenu);
    menu->openNextLevel = Bind(this, &MenuManager::OpenNextLevel);
    menu->onRestartClicked = Bind(this, &MenuManager::LevelRestart);
    return menu;
}

}  // namespace Korvel::HyperCasualSetup::UI
