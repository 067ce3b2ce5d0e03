#pragma once

#include "engine/core/function_ref.h"
#include "frame/flow/level_loader.h"
#include "level/catalogue/a_level_set.h"

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::HyperCasualSetup::UI {

/// Loads the levels of the context's level set. Load parameters that are a boxed `Core::ExtraMap` become the level's
/// extras; any others are dropped.
class DefaultLevelLoader final : public Object, public ILevelLoader {
public:
    Ref<BaseLevelPlayer> CurrentPlayer() const override { return _player; }
    void SetCurrentPlayer(Ref<BaseLevelPlayer> player) override { _player = std::move(player); }

    void Activate(MenuManager& manager) override;
    void Deactivate() override { _manager = nullptr; }

    void LoadLevel(Core::LevelId id, LoadCallback onLoad, const Value& loadParameters) override;
    /// Spreads the work over several frames.
    void UnloadLevel(Callback<void()> onUnLoad) override;

private:
    void CreatePlayer(const AsyncOperation& load);
    void StartLevel(const Ref<Core::LevelPlayer>& loaded);
    void OnGameStarted();
    /// Runs a step of the load. If that throws, the load is undone and reported as failed.
    void Attempt(FunctionRef<void()> step);
    void DestroyPlayer();
    static Task Close(Ref<DefaultLevelLoader> loader, Callback<void()> onUnload);

    Ref<MenuManager> _manager;
    Core::LevelAssetRef _levelResource;
    Value _loadParam;
    LoadCallback _onLoad;
    Ref<BaseLevelPlayer> _player;
};

}  // namespace Korvel::HyperCasualSetup::UI
