#pragma once

#include "level/catalogue/a_level_set.h"
#include "level/player/level_player.h"

namespace Korvel::Core {

/// The whole life of one level at a time: loading its asset, playing it, and unloading it over a few frames.
class LevelPlayerHandle final : public Object {
public:
    enum class State { Idle, Loading, Loaded, Unloading };

    /// Only while idle. `onLoad` runs once the level has started, and never if its resources fail to load.
    void Load(BaseGameContext& gameContext, LevelAssetRef level, Callback<void(LevelPlayer&)> onLoad = {},
              ExtraMap loadArgs = {});
    /// Only while idle: adopts a player that was loaded by other means.
    void OwnLevel(LevelPlayer& player);
    /// Only while loaded. Destroys the level now; `unloaded` runs at the third end of a frame from now.
    void Unload(Callback<void()> unloaded = {});

    State GetState() const { return _state; }
    const Ref<LevelPlayer>& Player() const { return _player; }
    void SetPlayer(Ref<LevelPlayer> player) { _player = std::move(player); }

private:
    void OnAssetLoaded(const AsyncOperation& operation);
    void OnGameStarted(LevelPlayer& player);
    static Task CloseLevelRoutine(Ref<LevelPlayerHandle> self, Callback<void()> unloaded);

    Ref<BaseGameContext> _context;
    Callback<void(LevelPlayer&)> _onLoad;
    LevelAssetRef _levelResource;
    ExtraMap _args;
    State _state = State::Idle;
    Ref<LevelPlayer> _player;
};

}  // namespace Korvel::Core
