/*
 * Takes a game from creation to its running menu. `OnCreate` opens the loading panel and makes
 * sure progress exists; `OnGameDataReady` then tells the progress listeners and starts loading the
 * menu manager and extensions as one group. When the group completes, `StartGame` hands control to
 * the menu manager and releases the callbacks waiting for the start. Progress is saved when the
 * application loses focus, pauses or quits.
 */
#include "level/context/base_game_context.h"

#include "engine/render/camera.h"
#include "foundation/scheduling/async_operation_group.h"
#include "level/catalogue/a_level_set.h"
#include "level/context/initial_loading_panel.h"
#include "level/storage/disk_save_manager.h"

namespace Korvel::Core {

using Serialization::GameProgressData;

void BaseGameContext::Describe(Fields<BaseGameContext>& fields) {
    fields.Add("saveFile", &BaseGameContext::saveFile)
        .Add("mainCamera", &BaseGameContext::mainCamera)
        .Add("menuManagerRes", &BaseGameContext::menuManagerRes)
        .Add("instantiateOnAwake", &BaseGameContext::instantiateOnAwake)
        .Add("levelData", &BaseGameContext::levelData)
        .Add("audioControl", &BaseGameContext::audioControl)
        .Add("initialLoadingPanel", &BaseGameContext::initialLoadingPanel)
        .Add("saveCooldown", &BaseGameContext::saveCooldown);
}

Ref<ALevelSet> BaseGameContext::GetLevelData() const {
    return levelData;
}

std::shared_ptr<GameProgressData> BaseGameContext::editor_LoadGameProgress(RoutineManager& /*manager*/) {
    return CreateNewGameProgressData();
}

std::shared_ptr<Storage::SaveManager> BaseGameContext::CreateNewSaveManager() {
    return std::make_shared<Storage::DiskSaveManager>(saveFile);
}

void BaseGameContext::NotifyOnGameStart(const Callback<void()>& contextInitialized) {
    // The menu manager doubles as the sign that the game has started: later callers run at once,
    // earlier ones wait for `StartGame`.
    _menuManager ? contextInitialized() : _gameStartHandlers += contextInitialized;
}

void BaseGameContext::SetBaseGameProgress(std::shared_ptr<GameProgressData> holder) {
    // Only swaps the holder: waiting listeners aren't raised, and `saveCooldown` isn't applied.
    _gameProgress = std::move(holder);
}

void BaseGameContext::WhenDataExists(const Callback<void()>& listener) {
    _gameProgress ? listener() : _gameProgressListeners += listener;
}

void BaseGameContext::OnCreate() {
    if (initialLoadingPanel) initialLoadingPanel->Open();
    EnsureGameProgress();
}

void BaseGameContext::OnFrame() {
    _routineManager.Update();
}

void BaseGameContext::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) GetBaseGameProgress().SaveImmediately();
}

void BaseGameContext::OnApplicationPause(bool paused) {
    if (paused) GetBaseGameProgress().SaveImmediately();
}

void BaseGameContext::OnApplicationQuit() {
    GetBaseGameProgress().SaveImmediately();
}

void BaseGameContext::EnsureGameProgress() {
    // Progress set beforehand through `SetBaseGameProgress` is kept, along with its own cooldown.
    if (_gameProgress) return;
    _gameProgress = CreateNewGameProgressData();
    _gameProgress->cooldown = saveCooldown;
}

void BaseGameContext::OnGameDataReady(bool /*dataNewlyCreated*/) {
    // Audio is initialised before the listeners run, so they can count on it when there is an
    // audio control.
    if (audioControl) audioControl->Initialize(*this);
    if (initialLoadingPanel) initialLoadingPanel->Close();
    _gameProgressListeners.RaiseAndClear();

    _loadingGroup = AsyncOperationGroup::New();
    StartLoading(*_loadingGroup);
    // Attached before `Start`, so that the completion isn't missed even if the group finishes at
    // once.
    _loadingGroup->OnCompleted += Bind(this, &BaseGameContext::StartGame);
    _loadingGroup->Start();
}

void BaseGameContext::StartLoading(AsyncOperationGroup& group) {
    // Must be added first, since `StartGame` takes the menu manager from operation 0.
    group.Add(menuManagerRes.InstantiateAsync());
    for (const AssetReference& extension : instantiateOnAwake) {
        const AsyncOperation instantiation = extension.InstantiateAsync();
        group.Add(instantiation);
        // Each extension is initialised when its own instantiation completes, without waiting for
        // the whole group.
        instantiation.OnCompleted(Bind(this, &BaseGameContext::InitExtension));
    }
}

void BaseGameContext::InitExtension(const AsyncOperation& instantiation) {
    // An instantiated object that isn't an `IGameContextExtension` is allowed and just gets no
    // `Init` call.
    if (const Ref<IGameContextExtension> extension = instantiation.Result<IGameContextExtension>()) {
        extension->Init(*this);
    }
}

void BaseGameContext::StartGame(AsyncOperationGroup& group) {
    // Set before the menu manager's `StartGame` runs, so a `NotifyOnGameStart` call made from
    // inside it is answered immediately.
    _menuManager = group.GetOperation(0).Result<IMenuManager>();
    if (!_menuManager) throw InvalidOperation("The game can't start without its menu manager.");
    bool testMode = false;
    _menuManager->StartGame(*this, testMode);
    _testMode = testMode;
    // Comes last, so the handlers find the menu manager started and `_testMode` set; clearing them
    // means each runs once.
    _gameStartHandlers.RaiseAndClear();
}

}  // namespace Korvel::Core
