/*
 * Takes a level from asset to running game in stages, each started by the callback of the one
 * before: the asset loads, a player is built from it, the player loads the level, and the game
 * starts. The first three stages run their work through Attempt, so a throw in one of them ends in
 * a single failure report. `_onLoad` doubles as the state: while it is set, a load is in progress.
 * Activate has to come first, because loading and unloading both go through `_manager`.
 */
#include "frame/flow/default_level_loader.h"

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/levels/base_level.h"

namespace Korvel::HyperCasualSetup::UI {

void DefaultLevelLoader::Activate(MenuManager& manager) {
    _manager = manager;
}

void DefaultLevelLoader::LoadLevel(Core::LevelId id, LoadCallback onLoad, const Value& loadParameters) {
    _onLoad = std::move(onLoad);
    _loadParam = loadParameters;
    Attempt([&] {
        _levelResource = (*_manager->Context()->GetLevelData())[id];
        _levelResource.LoadAsync().OnCompleted(Bind(this, &DefaultLevelLoader::CreatePlayer));
    });
}

void DefaultLevelLoader::CreatePlayer(const AsyncOperation& load) {
    Attempt([&] {
        const Value parameters = std::exchange(_loadParam, {});
        const Ref<BaseLevel> level = load.Result<BaseLevel>();
        if (!level) throw AssetError(fmt::format("\"{}\" didn't load as a BaseLevel.", _levelResource.Path()));

        // A player of another type makes this cast throw, which Attempt reports as a failed load.
        _player = dynamic_cast<BaseLevelPlayer&>(level->CreatePlayer("player: " + level->Name()));
        _player->SetContext(_manager->Context());
        // Subscribed before the level loads, so the start can't be missed.
        _player->OnGameStart += Bind(this, &DefaultLevelLoader::OnGameStarted);
        const auto* extras = parameters.TryAs<Core::ExtraMap>();
        // The start is left to StartLevel, which first checks that the resources arrived.
        _player->LoadLevel(level, extras ? *extras : Core::ExtraMap(), /*startGame=*/false,
                           Bind(this, &DefaultLevelLoader::StartLevel));
    });
}

void DefaultLevelLoader::StartLevel(const Ref<Core::LevelPlayer>& loaded) {
    Attempt([&] {
        if (!loaded) throw AssetError(fmt::format("A resource of \"{}\" didn't load.", _levelResource.Path()));
        loaded->StartGame();
    });
}

void DefaultLevelLoader::OnGameStarted() {
    Take(_onLoad)(_player);
}

void DefaultLevelLoader::Attempt(FunctionRef<void()> step) {
    try {
        step();
    } catch (const std::exception& error) {
        if (!_onLoad) throw;  // The level is running: it was one of its listeners that failed.
        Log::Error("Cannot load level! {}", error.what());
        // The player goes before the asset it was built from, and the callback comes last, when
        // CurrentPlayer is already null.
        DestroyPlayer();
        _levelResource.Release();
        Take(_onLoad)(nullptr);
    }
}

void DefaultLevelLoader::UnloadLevel(Callback<void()> onUnLoad) {
    _manager->StartCoroutine(Close(this, std::move(onUnLoad)));
}

Task DefaultLevelLoader::Close(Ref<DefaultLevelLoader> loader, Callback<void()> onUnload) {
    loader->DestroyPlayer();
    co_await Wait::EndOfFrame();
    // Released before the unused assets are unloaded, so that this reference no longer holds the
    // level.
    std::exchange(loader->_levelResource, {}).Release();
    co_await Wait::EndOfFrame();
    AssetStore::Current().UnloadUnused();
    co_await Wait::EndOfFrame();
    onUnload();
}

void DefaultLevelLoader::DestroyPlayer() {
    // The member is emptied first, so a repeated call does nothing.
    if (const Ref<BaseLevelPlayer> player = std::exchange(_player, {})) player->DestroyLevel();
}

}  // namespace Korvel::HyperCasualSetup::UI
