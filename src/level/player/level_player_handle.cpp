/*
 * Takes one level at a time from Idle through Loading, Loaded and Unloading, and back to Idle.
 * Load requests the level asset, whose arrival creates a player and hands it the level; OwnLevel
 * goes straight to Loaded with a player made elsewhere. Unload starts a coroutine on the game
 * context that takes it all down over several frames. A call made in the wrong state throws.
 */
#include "level/player/level_player_handle.h"

#include <fmt/format.h>

#include "engine/assets/asset_store.h"
#include "level/context/base_game_context.h"
#include "level/model/level.h"

namespace Korvel::Core {
namespace {

[[noreturn]] void Refuse(std::string_view reason) {
    throw InvalidOperation(fmt::format("Korvel.Core.LevelPlayerHandle {}", reason));
}

}  // namespace

void LevelPlayerHandle::Load(BaseGameContext& gameContext, LevelAssetRef level, Callback<void(LevelPlayer&)> onLoad,
                             ExtraMap loadArgs) {
    // Throws before any member changes, so the level in progress is untouched.
    if (_state != State::Idle) Refuse("is busy with another level. It can be used after current level is unloaded.");
    _context = gameContext;
    _onLoad = std::move(onLoad);
    _args = std::move(loadArgs);
    // Set before the request: if the completion ran at once, setting it afterwards would overwrite
    // the state that OnAssetLoaded leaves.
    _state = State::Loading;
    _levelResource = std::move(level);
    _levelResource.LoadAsync().OnCompleted(Bind(this, &LevelPlayerHandle::OnAssetLoaded));
}

void LevelPlayerHandle::OnAssetLoaded(const AsyncOperation& operation) {
    const Ref<Level> level = operation.Result<Level>();
    if (!level) {
        *this = LevelPlayerHandle();
        throw AssetError("Cannot load level!");
    }
    _player = level->CreatePlayer("Player: " + level->Name());
    _player->SetGameContext(_context);
    // Subscribed before LoadLevel, so that the start it leads to can't be missed.
    _player->OnGameStart += Bind(this, &LevelPlayerHandle::OnGameStarted);
    // Loaded from here on, so that a level whose components fail to load can still be unloaded.
    _state = State::Loaded;
    _player->LoadLevel(level, std::exchange(_args, {}));
}

void LevelPlayerHandle::OnGameStarted(LevelPlayer& player) {
    Take(_onLoad)(player);
}

void LevelPlayerHandle::OwnLevel(LevelPlayer& player) {
    if (_state != State::Idle) throw InvalidOperation("Handle is not Idle");
    _state = State::Loaded;
    _player = player;
    _args.Clear();
    _context = player.GetGameContext();
}

void LevelPlayerHandle::Unload(Callback<void()> unloaded) {
    if (_state != State::Loaded) Refuse("has no loaded level or it is currently busy.");
    _context->StartCoroutine(CloseLevelRoutine(this, std::move(unloaded)));
}

Task LevelPlayerHandle::CloseLevelRoutine(Ref<LevelPlayerHandle> self, Callback<void()> unloaded) {
    if (self->_state != State::Loaded) {
        Refuse(
            fmt::format("have to be at loaded state to call CloseLevelRoutine function. It is currently at {} state.",
                        EnumName(self->_state)));
    }
    // Set before the first wait, so that a second Unload is refused while this one runs.
    self->_state = State::Unloading;
    if (self->_player) self->_player->DestroyLevel();
    self->_player = nullptr;
    // The player's object goes only at the end of this frame, so the asset is held until then.
    co_await Wait::EndOfFrame();

    // The handle may have been destroyed during a wait, so it is tested again before each use.
    if (self) std::exchange(self->_levelResource, {}).Release();
    co_await Wait::EndOfFrame();

    AssetStore::Current().UnloadUnused();
    co_await Wait::EndOfFrame();

    // Idle again before the callback runs, so that the callback can load the next level with this
    // handle.
    if (self) *self = LevelPlayerHandle();
    unloaded();
}

}  // namespace Korvel::Core
