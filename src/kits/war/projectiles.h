#pragma once

#include <memory>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/physics3d/contact_handlers.h"
#include "foundation/pools/prefab_cache.h"
#include "foundation/reuse/reusable_reference.h"
#include "kits/war/war_manager_component.h"

namespace Korvel {
class RigidBody;
}

namespace Korvel::War {

/// A pooled shot at a unit or a point. It tells its shooter once which unit it reached, or that it reached none;
/// the shooter applies the damage and returns it to its cache.
class AProjectile : public Behaviour {
public:
    static constexpr std::string_view c_poolKey = "kvWrPrjCh";

    /// Where it flies: a point, or a unit whose collider it follows.
    struct Target {
        Target() = default;
        explicit Target(Korvel::Ref<IDamagable> unit);
        explicit Target(Vector3 position) : TargetPosition(position) {}

        /// The point, or the centre of the unit's collider now.
        Vector3 CalculatedTarget() const;

        Vector3 TargetPosition;
        Korvel::Ref<IDamagable> TargetUnit;
        bool hasUnit = false;  ///< Whether it was aimed at a unit, which may have been destroyed since.
    };

    using HitCallback = Callback<void(AProjectile&, const Korvel::Ref<IDamagable>&)>;

    /// The level's projectiles, pooled by template.
    class Cache final : public Object {
    public:
        static Cache& Get(Core::LevelPlayer& player);

        explicit Cache(Core::LevelPlayer& player);

        /// A copy of `prefab` under `parent`, or under the level player without one.
        Korvel::Ref<AProjectile> Create(const Korvel::Ref<AProjectile>& prefab, Korvel::Ref<Transform> parent = {});
        /// Back under the level player, keeping its local placement, and hidden.
        void Recycle(AProjectile& projectile);
        bool IsEnemy(int team1, int team2) const { return _manager && _manager->IsEnemy(team1, team2); }

    private:
        Korvel::Ref<Core::LevelPlayer> _player;
        PrefabCache<AProjectile> _cache{true, false};
        Korvel::Ref<WarManagerComponentData> _manager;
    };

    /// The template that a shooter fires.
    struct Ref {
        static void Describe(Fields<Ref>& fields);

        Korvel::Ref<AProjectile> Spawn(Core::LevelPlayer& player, const Pose& pose);
        void Recycle(AProjectile& projectile);

        Korvel::Ref<AProjectile> res;
        Korvel::Ref<Cache> _cache;
    };

    static void Describe(Fields<AProjectile>& fields);

    void Fire(int team, float damage, const Target& target, HitCallback onHit);
    virtual void Fire(const Target& target, HitCallback onHit) = 0;
    /// Back to the cache that made it.
    void Recycle();

    int Team = 0;
    float Damage = 0;
    ReusableReference onHitEffect;
    ReusableReference onTheFlyEffect;
    float maxLifeTime = 100;  ///< Seconds of fixed time.
    Korvel::Ref<RigidBody> rb;

protected:
    /// Marks it fired, or fails when it still is.
    void BeginFiring(std::string_view typeName, HitCallback onHit);
    void OnDisable() override;
    /// Calls back once a firing. When the shooter is gone, it returns itself to its cache.
    void ReportHit(const Korvel::Ref<IDamagable>& unit, Vector3 effectPosition);
    void CarryEffect();
    bool IsFired() const { return _fired; }
    /// By the war manager of the cache that made it; without one, nobody is an enemy.
    bool IsEnemy(int team1, int team2) const { return _cache && _cache->IsEnemy(team1, team2); }
    float FireTime() const { return _fireTime; }

private:
    friend class Cache;

    Korvel::Ref<AProjectile> _prefab;
    Korvel::Ref<Cache> _cache;
    HitCallback _handleHit;
    bool _hasHandler = false;
    float _fireTime = 0;
    bool _fired = false;
};

/// Steers straight at its unit every physics step, and stops once within one step of it.
class FollowingProjectile final : public AProjectile {
public:
    static void Describe(Fields<FollowingProjectile>& fields);

    void Fire(const Target& target, HitCallback onHit) override;

    float speed = 0;

protected:
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    void Finish(const Korvel::Ref<IDamagable>& unit);

    Target _target;
};

/// Launched once toward its point, bent by a steady force, and done at its first solid contact or once as far as the
/// point.
class TriggerProjectile final : public AProjectile, public ITriggerHandler, public ICollisionHandler {
public:
    static void Describe(Fields<TriggerProjectile>& fields);

    void Fire(const Target& target, HitCallback onHit) override;

    float speed = 12;
    float gravity = 0;  ///< Upward, in units per second squared; negative pulls down.
    bool autoFinishWhenTargetReached = false;

protected:
    void OnPhysicsStep() override;
    void OnTriggerBegan(Collider& other) override { Touch(other); }
    void OnCollisionBegan(const Collision& collision) override { Touch(collision.other); }

private:
    void Touch(Collider& other);
    void Finish(const Korvel::Ref<IDamagable>& unit);

    Vector3 _startPos;
    float _maxDistanceSqr = 0;
};

}  // namespace Korvel::War
