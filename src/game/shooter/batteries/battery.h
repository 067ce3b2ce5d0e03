#pragma once

#include "engine/animator/state_id.h"
#include "engine/core/event.h"
#include "engine/physics3d/contact_handlers.h"
#include "engine/scene/behaviour.h"
#include "foundation/relays/contact_relays.h"

namespace Korvel {
class Animator;
class ReusableGroup;
class Renderer;
class RigidBody;
}  // namespace Korvel

namespace Korvel::HyperCasualSetup {
class BaseLevelPlayer;
}

namespace Korvel::Runner {
class RunnerController;
}

namespace Korvel::Shooter {

/// One level's battery in a group: bullets charge it, and the runner's touch collects the group or, at level 0, makes
/// it jump aside. It stops reacting once the runner has touched it.
class Battery final : public Behaviour, public TriggerListener, public ITriggerHandler {
public:
    static void Describe(Fields<Battery>& fields);

    /// Sets the charge state without showing the battery.
    void Init(int level, float levelRequirement);
    /// Shows it empty, for a group at `level`.
    void Activate(int level, int levelRequirement);
    void Deactivate();
    void PlaySpawnAnim();
    /// Plays the hit animation, unless the spawn animation still runs.
    void PlayBulletAnim();
    /// Widens the touch volume, so that a charged battery is easier to reach.
    void ScaleUpTrigger();

    /// The charge so far, from 0 to 1.
    float Percentage() const;
    /// The charge that the bar shows, from 0 to 1.
    float CurrentLiquid() const { return _currentLiquid; }
    void SetCurrentLiquid(float liquid);
    void OnCurrentLiquidChanged();

    int Level() const { return _level; }
    bool IsBodyEntered() const { return _isBodyEntered; }
    const Ref<HyperCasualSetup::BaseLevelPlayer>& GetPlayer() const { return _player; }
    void SetPlayer(Ref<HyperCasualSetup::BaseLevelPlayer> player) { _player = std::move(player); }

    void TriggerBegan(TriggerCallbacks& sender, Collider& other) override;
    void TriggerEnded(TriggerCallbacks&, Collider&) override {}

    Ref<TriggerCallbacks> playerTrigger;
    /// Raised with its level once it is full and its wait has passed.
    Event<int> batteryFilled;
    /// Raised with its level when the runner touches it.
    Event<int, Runner::RunnerController&> bodyEntered;

protected:
    void OnCreate() override;
    void OnTriggerBegan(Collider& other) override;

private:
    void TakeBullet(Collider& other);
    Task FillWait(float seconds);

    Ref<ReusableGroup> _bulletHitEffects;
    float _currentLiquid = 0;
    Ref<Transform> _batteryInsideTransform;
    Ref<Renderer> _batteryInsideRenderer;
    Ref<Transform> _batteryOutsideTransform;
    Ref<RigidBody> _rb;
    Ref<Collider> _collider;
    Ref<Animator> _animator;
    StateId _idleAnim;
    StateId _spawnAnim;
    StateId _damageAnim;
    StateId _collectAnim;
    float _levelUpDelay = 0;
    float _scaleMultiplier = 5;

    bool _isInitialized = false;
    int _level = 0;
    float _requirement = 0;
    float _current = 0;
    bool _isSpawnAnim = false;
    bool _isBodyEntered = false;
    Vector3 _startingScale = Vector3::One();
    Ref<HyperCasualSetup::BaseLevelPlayer> _player;
};

}  // namespace Korvel::Shooter
