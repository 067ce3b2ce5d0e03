/*
 * Turns requests into queued scripts of actions and, when a level ends, records a win and chooses
 * what follows. A request checks that the controller is free, sets `_id` if a level is to open,
 * then queues its script and starts it. Steps that finish later, such as a level load, call
 * ConsumeQueue to let the script go on. `_lastId` names the level that results and restarts refer
 * to. StartGame has to run before the requests that open levels, since it sets the context they
 * read.
 */
#include "frame/flow/menu_manager.h"

#include "engine/scene/scene.h"
#include "frame/context/a_game_context.h"
#include "frame/screens/game_hud.h"
#include "frame/screens/game_over_menu.h"
#include "frame/screens/pause_menu.h"
#include "level/model/level.h"

// The requests and their scripts. The actions are carried out in menu_manager_actions.cpp, and the screens are tied to
// the requests in menu_manager_screens.cpp.

namespace Korvel::HyperCasualSetup::UI {
namespace {

using Type = FlowAction::Type;

/// Real seconds between a level's own menu delay and what follows it.
constexpr float LevelEndPause = 0.5f;

FlowAction Open(Type type, Value data = {}) {
    return FlowAction::Open(type, std::move(data));
}

FlowAction Close(Type type, Value data = {}) {
    return FlowAction::Close(type, std::move(data));
}

FlowAction CloseAllMenus() {
    return FlowAction::CloseAllMenus();
}

}  // namespace

void MenuManager::Describe(Fields<MenuManager>& fields) {
    fields.Base<Korvel::UI::MenuManager>()
        .Add("levelSelector", &MenuManager::levelSelector)
        .Add("gameHud", &MenuManager::gameHud)
        .Add("pauseMenu", &MenuManager::pauseMenu)
        .Add("loadingMenu", &MenuManager::loadingMenu)
        .Add("gameOverMenu", &MenuManager::gameOverMenu)
        .Add("mainMenu", &MenuManager::mainMenu)
        .Add("levelSelectMenu", &MenuManager::levelSelectMenu)
        .Add("marketMenu", &MenuManager::marketMenu)
        .Add("levelLoaderComponent", &MenuManager::levelLoaderComponent);
}

MenuManager& MenuManager::Of(const BaseMenu& menu) {
    return *menu.GetMenuManager().Cast<MenuManager>();
}

void MenuManager::OnCreate() {
    SetLevelLoader(levelLoaderComponent ? levelLoaderComponent : Ref<ILevelLoader>(_defaultLoader));
}

void MenuManager::SetLevelLoader(const Ref<ILevelLoader>& loader) {
    // Setting the same loader again must not deactivate and reactivate it. Otherwise the old one
    // is let go before the new one is activated; null leaves no loader.
    if (loader == _levelLoader) return;
    if (_levelLoader) _levelLoader->Deactivate();
    _levelLoader = loader;
    if (_levelLoader) _levelLoader->Activate(*this);
}

void MenuManager::StartGame(Core::BaseGameContext& context, bool& testMode) {
    Korvel::UI::MenuManager::StartGame(context, testMode);
    // Set before the test level and the scripts, which both need the context.
    _gameContext = Ref(context).Cast<AGameContext>();
    InitializeMenus();
    testMode = TryStartTestLevel();
    if (testMode || _isBusy) return;

    if (mainMenu.menuRes) return Run({Open(Type::MainMenu)});
    // Chosen here only when there is no main menu. With one, the choice waits for the play
    // request, so merely starting the game doesn't use up the first-play level.
    UpdateNextLevelToPlay();
    Run({Open(Type::Loading), Open(Type::Level), Close(Type::Loading), Open(Type::Hud).Immediately()});
}

void MenuManager::InitializeMenus() {
    for (MenuReference* menu :
         {&levelSelectMenu, &gameHud, &pauseMenu, &gameOverMenu, &mainMenu, &marketMenu, &loadingMenu}) {
        if (menu->InstanceSafe()) EnsureRegistration(menu->Instance());
    }
}

bool MenuManager::TryStartTestLevel() {
    const Ref<BaseLevelPlayer> player = Scene::FindComponent<BaseLevelPlayer>();
    // A player in the scene without a level doesn't count as a test, and the normal start goes on.
    if (!player || !player->level) return false;
    player->SetContext(_gameContext);
    // Makes CurrentPlayer find the scene's player. This path bypasses OnLevelLoaded, so it neither
    // subscribes OnLevelFinished nor raises `onPlayerCreated`.
    _levelLoader->SetCurrentPlayer(player);
    player->LoadLevel(player->level);
    return true;
}

Ref<GameOverMenu> MenuManager::CurrentGameOverMenu() const {
    const Ref<GameOverMenu>& own = _currentLevelInfo.menus.gameOverMenu;
    return own ? own : gameOverMenu.GetTyped<GameOverMenu>();
}

bool MenuManager::TryGetLastOpenedLinearIndex(int& index) const {
    return _gameContext->GetLevelData()->TryGetLinearIndex(_lastId, index);
}

bool MenuManager::IsTopAndReady(const Ref<BaseMenu>& menu) const {
    // A null `menu` passes only while there is no top menu either, and then there is no state to
    // check.
    return !_isBusy && menu == TopMenu() && (!menu || menu->CurrentState() == BaseMenu::State::Open);
}

void MenuManager::UpdateNextLevelToPlay() {
    _id = levelSelector.GetNextLevelToPlay(*_gameContext);
}

void MenuManager::MainMenuPlayAction(const Ref<BaseMenu>& menu) {
    // Checked before the level is chosen, because choosing can use up the first-play level and a
    // refused tap must not do that.
    if (!IsTopAndReady(menu)) return;
    UpdateNextLevelToPlay();
    Run({Open(Type::Loading), CloseAllMenus().Immediately(), Close(Type::Level), Open(Type::Level),
         Close(Type::Loading), Open(Type::Hud).Immediately()});
}

void MenuManager::MainMenuToLevelSelect(const Ref<BaseMenu>& menu) {
    SwitchMenu(menu, Type::LevelSelect);
}

void MenuManager::MainMenuToMarket(const Ref<BaseMenu>& menu) {
    SwitchMenu(menu, Type::Market);
}

void MenuManager::LevelMenuBack(const Ref<BaseMenu>& menu) {
    SwitchMenu(menu, Type::MainMenu);
}

void MenuManager::MarketToMain(const Ref<BaseMenu>& menu) {
    SwitchMenu(menu, Type::MainMenu);
}

void MenuManager::SwitchMenu(const Ref<BaseMenu>& from, ActionType to) {
    if (IsTopAndReady(from)) Run({CloseAllMenus(), Open(to)});
}

bool MenuManager::PauseGame(const Ref<BaseMenu>& menu) {
    if (!IsTopAndReady(menu)) return false;
    // Time stops before the pause menu opens; PauseMenuContinue mirrors this and lets time run
    // only once the menu has closed.
    Run({Close(Type::TimeScale), Open(Type::Pause)});
    return true;
}

void MenuManager::PauseMenuContinue(const Ref<BaseMenu>& menu) {
    if (IsTopAndReady(menu)) Run({Close(Type::Pause), Open(Type::TimeScale)});
}

void MenuManager::GameToMenu(const Ref<BaseMenu>& menu) {
    if (!IsTopAndReady(menu)) return;
    // Time runs again first, as the request may come from a paused game. The loading screen closes
    // last, when the main menu is already open beneath it.
    Run({Open(Type::TimeScale), Open(Type::Loading), CloseAllMenus().Immediately(), Close(Type::Level),
         Open(Type::MainMenu).Immediately(), Close(Type::Loading)});
}

void MenuManager::OpenNextLevel(const Ref<BaseMenu>& menu) {
    if (IsTopAndReady(menu)) RunNextLevel();
}

// Does no check of its own: callers make sure that the controller is idle.
void MenuManager::RunNextLevel() {
    UpdateNextLevelToPlay();
    Run({Open(Type::TimeScale), CloseAllMenus(), Open(Type::Loading), Close(Type::Level), Open(Type::Level),
         Close(Type::Loading), Open(Type::Hud)});
}

bool MenuManager::TryPopMenu(const Ref<BaseMenu>& menu) {
    // Null is refused explicitly, since IsTopAndReady accepts it when no menu is open.
    if (!menu || !IsTopAndReady(menu)) return false;
    Run({Close(Type::CustomMenu, menu)});
    return true;
}

bool MenuManager::LevelRestart(const Value& args) {
    if (_isBusy) return false;
    // `_id` may already name a different level, so it is set back to the one last opened.
    _id = _lastId;
    // A reference into the info that OnLevelLoaded resets during this script. KeepMenusAction
    // takes its own copy while the script is being built, and puts the menus back after the level
    // action.
    const LevelMenus& menus = _currentLevelInfo.menus;
    Run({Open(Type::Loading), Open(Type::TimeScale), CloseAllMenus().Immediately(), Close(Type::Level),
         Open(Type::Level, args), KeepMenusAction(menus),
         menus.hud ? Open(Type::CustomMenu, menus.hud) : Open(Type::Hud), Close(Type::Loading)});
    return true;
}

bool MenuManager::TryOpenLevel(Core::LevelId id) {
    Time::SetScale(1);
    return TryOpenLevel(id, gameHud.InstanceSafe(), nullptr, nullptr);
}

bool MenuManager::TryOpenLevel(Core::LevelId id, const Ref<BaseMenu>& hud, const Ref<GameOverMenu>& ownGameOverMenu,
                               const Ref<PauseMenu>& ownPauseMenu, const Value& args) {
    if (_isBusy) return false;
    _currentHud = hud.Cast<GameHud>();
    _id = id;
    // Queued directly because the last action depends on `hud`, and the queue should start only
    // when complete. A delay that FinishLevel has pushed stays in front.
    _queue.insert(_queue.end(),
                  {Open(Type::Loading), CloseAllMenus().Immediately(), Close(Type::Level), Open(Type::Level, args),
                   KeepMenusAction({_currentHud, ownGameOverMenu, ownPauseMenu}), Close(Type::Loading)});
    if (hud) _queue.push_back(Open(Type::CustomMenu, hud));
    ConsumeQueue();
    return true;
}

// Has to stand after the level action in a script, as a successful load clears the menus set
// before it.
FlowAction MenuManager::KeepMenusAction(LevelMenus menus) {
    return Action::Custom(Bind(this, [this, menus = std::move(menus)] {
        _currentLevelInfo.menus = menus;
        ConsumeQueue();
    }));
}

void MenuManager::OnLevelLoaded(const Ref<BaseLevelPlayer>& player) {
    if (!player) return AbandonLevel();
    player->OnLevelFinish += Bind(this, &MenuManager::OnLevelFinished);
    // Drops the previous level's results, menus and `handled` flag, so that this level's end is
    // acted on afresh.
    _currentLevelInfo = {};
    Guard([&] { onPlayerCreated(*this, *player); });
    ConsumeQueue();
}

void MenuManager::AbandonLevel() {
    // Replaces the rest of the script, whose steps count on a level. The main menu goes in front,
    // so it is open before the loading screen closes.
    _queue = {Close(Type::Loading)};
    if (mainMenu.menuRes) _queue.push_front(Open(Type::MainMenu).Immediately());
    ConsumeQueue();
}

void MenuManager::OnLevelFinished(BaseLevelPlayer& player, BaseLevelPlayer::LevelFinishParams params) {
    LevelEndResults& results = _currentLevelInfo.results;
    // The old result is read before CreditWin stores the merged one under the same id.
    results = {.OldResult = _gameContext->GameProgressValue().TryGetLevelResult(_lastId),
               .NewResult = player.SaveData()};
    // A win is recorded at once, without waiting for the menu delay.
    if (params.success) CreditWin(results);
    player.GetRoutineManager().DoAction(Bind(this, &MenuManager::FinishLevel), params.menuDelay);
}

void MenuManager::CreditWin(LevelEndResults& results) {
    // Merged into a new object, so the old and new results can still be shown separately. On a
    // first win the old pointer is null.
    results.MergedResult = std::make_shared<LevelResult>();
    results.MergedResult->Merge(results.NewResult.get());
    results.MergedResult->Merge(results.OldResult.get());

    // Not by `_id`, which names another level if this one is won just as a script is about to replace it.
    AGameProgress& progress = _gameContext->GameProgressValue();
    progress.SetLevelResult(*_gameContext, _lastId, results.MergedResult);
    // Counts on from the level just won, whatever next level was saved. After the last level there
    // is nothing to advance to, and the saved next level stays as it is.
    if (Core::LevelId next = _lastId; _gameContext->GetLevelData()->TryIncreaseLevel(next)) {
        progress.SetNextLevelToPlay(next);
    }
    _gameContext->RequestSave();
}

void MenuManager::FinishLevel() {
    // Tries again once the controller is idle, and repeats the checks below because the level may
    // have changed meanwhile.
    if (_isBusy) return NotifyWhenAvailable(Bind(this, &MenuManager::FinishLevel));
    const Ref<BaseLevelPlayer> player = CurrentPlayer();
    // `handled` is set only if the earlier checks pass, so a call that comes too early doesn't use
    // up the level's one ending.
    if (!player || !player->IsFinished() || std::exchange(_currentLevelInfo.handled, true)) return;

    if (!player->SaveData()->completed) {
        // Only queued here; the request below adds its script behind it and starts both. With a
        // `menuDelay` of 2, the retry begins about 2.5 seconds after the loss.
        _queue.push_back(Action::DelayAction(LevelEndPause));
        levelSelector.alwaysStartFromFirstLevel ? TryOpenLevel(levelSelector.GetNextLevelToPlay(*_gameContext))
                                                : LevelRestart();
    } else if (CurrentGameOverMenu()) {
        // Without a game over menu, a win leads straight to the next level, with no extra pause.
        Run({Action::DelayAction(LevelEndPause), CloseAllMenus(), Open(Type::GameOver)});
    } else {
        RunNextLevel();
    }
}

}  // namespace Korvel::HyperCasualSetup::UI
