#pragma once

#include "engine/core/callback.h"
#include "engine/scene/behaviour.h"

namespace Korvel {
class Collider;
}
namespace Korvel::HyperCasualSetup {
class BaseLevelPlayer;
}

namespace Korvel::IdleGame {

/// Something in the world that the player can tap. It takes taps from the level's `ClickControls` while enabled; a
/// disabled one is still found under the finger, but not near it.
class AClickable : public Behaviour {
public:
    static constexpr std::string_view c_tag = "ClickableUnit";

    static void Describe(Fields<AClickable>& fields);

    /// The collider's clickable, when it is a `T` of `player`'s level.
    template <class T>
    static bool TryGet(const Collider& trigger, const HyperCasualSetup::BaseLevelPlayer& player, Ref<T>& clickable) {
        clickable = FindOf(trigger, player).template As<T>();
        return bool(clickable);
    }

    virtual bool Enabled() const { return enabled; }
    virtual void SetEnabled(bool value);
    virtual void HandlePointerDown() {}
    /// Raises `onClick`.
    virtual void HandleClick();
    virtual void HandlePointerUp() {}

    const Ref<HyperCasualSetup::BaseLevelPlayer>& Player() const { return _player; }

    Callback<void(AClickable&)> onClick;
    bool enabled = true;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<HyperCasualSetup::BaseLevelPlayer> _player;

private:
    static Ref<AClickable> FindOf(const Collider& trigger, const HyperCasualSetup::BaseLevelPlayer& player);
    void Register(bool registered);
};

}  // namespace Korvel::IdleGame
