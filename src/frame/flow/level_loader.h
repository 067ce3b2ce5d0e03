#pragma once

#include "engine/core/callback.h"
#include "engine/core/value.h"
#include "frame/forward.h"
#include "level/catalogue/level_id.h"

namespace Korvel::HyperCasualSetup::UI {

/// Turns a level id into a running level for the flow controller, and takes it down again.
class ILevelLoader {
public:
    /// Gets the player once its level has started, or an absent reference when it couldn't be.
    using LoadCallback = Callback<void(const Ref<BaseLevelPlayer>&)>;

    virtual ~ILevelLoader() = default;

    virtual Ref<BaseLevelPlayer> CurrentPlayer() const = 0;
    virtual void SetCurrentPlayer(Ref<BaseLevelPlayer> player) = 0;

    virtual void Activate(MenuManager& manager) = 0;
    virtual void Deactivate() = 0;

    // Each calls back exactly once.
    virtual void LoadLevel(Core::LevelId id, LoadCallback onLoad, const Value& loadParameters) = 0;
    virtual void UnloadLevel(Callback<void()> onUnLoad) = 0;
};

}  // namespace Korvel::HyperCasualSetup::UI
