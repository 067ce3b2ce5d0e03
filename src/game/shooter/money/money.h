#pragma once

#include "engine/animator/state_id.h"
#include "engine/physics3d/contact_handlers.h"
#include "engine/scene/behaviour.h"
#include "foundation/reuse/reusable_group.h"
#include "foundation/reuse/reusable_reference.h"
#include "level/model/component_extension.h"

namespace Korvel {
class Animator;
class ParticleSystem;
class RigidBody;
}  // namespace Korvel

namespace Korvel::Shooter {
class GameComponentData;
}

namespace Korvel::Farlisk {

class ILevelEnd;

/// A coin in the world: the runner collects it by touch, crediting `money` times `IncrementMultiplier` at once. At the
/// default level end it drifts towards the runner, and magnet bullets pull it in once the runner has brought enough
/// battery levels. The treasure ends the level.
class Money final : public Behaviour,
                    public Core::Components::IComponentExtension,
                    public ITriggerHandler,
                    public ICollisionHandler {
public:
    static constexpr std::string_view c_tag = "Money";

    static void Describe(Fields<Money>& fields);

    /// Joins a level for a pickup spawned by code.
    void Init(Core::LevelPlayer& levelPlayer, bool levelEnd);
    /// Joins a level for a pickup placed in level data.
    void Start(const InitArgs& args) override;

    /// Credits the pickup and hides it; once only.
    void Collect();
    /// What collecting it credits.
    float Worth() const { return IncrementMultiplier * money; }
    void LevelEndFall();
    /// Ends the level-end drift.
    void Stop() { _isStopped = true; }
    void PlayTreasure();
    /// Lets it fall and roll as a solid body, to be collected by touch.
    void ActivatePhysicsFall();

    void OnTriggerBegan(Collider& other) override;
    void OnCollisionBegan(const Collision& collision) override;

    /// Looked up again while absent, since the game component may start after the pickup.
    Ref<Shooter::GameComponentData> GameComp();
    void SetGameComp(Ref<Shooter::GameComponentData> gameComponent) { _gameComp = std::move(gameComponent); }
    bool IsCollected() const { return _isCollected; }
    bool IsStopped() const { return _isStopped; }

    Ref<ReusableGroup> _hitReusables;
    Ref<ReusableGroup> _collectReusables;
    Vector3 magnetPullTarget;  ///< Its z is where pulled money lands.
    Ref<Animator> _levelEndAnimator;
    StateId _bulletEnteredAnim;
    bool isLevelEnd = false;
    float initialMoveDuration = 0.5f;
    float laterJumpDuration = 2;
    bool isLevelEndActivated = false;
    float speed = 0;                  ///< Of the level-end drift, units per second.
    float totalLevelRequirement = 0;  ///< Battery levels the runner needs before bullets pull it.
    Ref<ParticleSystem> levelEndMoneyCollectParticle;
    bool isTreasure = false;
    Ref<Animator> treasureAnimator;
    std::string treasureAnim;
    Ref<ReusableGroup> treasureEffect;
    float treasurePlayDelay = 0;
    float money = 0;
    ReusableReference effect;
    Ref<Transform> effectSpawnPoint;
    Vector3 JumpPos;
    Vector3 fallTarget;  ///< Its y and z are where it falls to.
    float IncrementMultiplier = 1;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    /// Plays an effect of the pickup's own tree from where the pickup stands, so that hiding it doesn't end the effect.
    void PlayOutside(const Ref<AReusableItem>& item);
    void Release(AReusableItem& item);
    void KeepOpenedChest();
    void BulletHit(Collider& bullet);
    void PullToPlayer();
    void FinishTreasure(bool completed);
    float PlayerBatteryLevel() const;

    Ref<Shooter::GameComponentData> _gameComp;
    Ref<Transform> _parent;
    Ref<Collider> _collider;
    Ref<Core::LevelPlayer> _player;
    Ref<RigidBody> _rb;
    bool _isStopped = false;
    bool _isCollected = false;
    bool _isPulled = false;
    bool _treasurePlayed = false;
};

}  // namespace Korvel::Farlisk
