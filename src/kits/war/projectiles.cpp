/*
 * Flies pooled projectiles and reports the end of each flight to the shooter once. A shooter's Ref
 * spawns a copy from the level's cache, and Fire stores the callback, starts the clock and enables
 * the projectile. Physics steps, or contacts for the trigger kind, then lead to Finish and
 * ReportHit, which passes on the unit reached or null. The callback takes over returning the
 * projectile; without one it recycles itself. Disabling ends the fired state, and has to happen
 * before the same copy can be fired again.
 */
#include "kits/war/projectiles.h"

#include "engine/core/error.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigid_body.h"
#include "foundation/physics/physics_extensions.h"
#include "level/player/level_player.h"

namespace Korvel::War {

AProjectile::Target::Target(Korvel::Ref<IDamagable> unit)
    : TargetPosition(unit->GetCollider()->GetTransform().Position()), TargetUnit(std::move(unit)), hasUnit(true) {}

Vector3 AProjectile::Target::CalculatedTarget() const {
    // Covers both a plain point and a unit destroyed since, for which the position at aiming time
    // remains.
    if (!TargetUnit) return TargetPosition;
    const Collider& collider = *TargetUnit->GetCollider();
    return collider.GetTransform().TransformPoint(PhysicsExtensions::GetLocalCenter(collider));
}

AProjectile::Cache& AProjectile::Cache::Get(Core::LevelPlayer& player) {
    std::shared_ptr<Cache> cache;
    if (!player.TryGetExtra(std::string(c_poolKey), cache) || !cache) {
        cache = std::make_shared<Cache>(player);
        player.SetExtra(std::string(c_poolKey), cache);
    }
    return *cache;
}

// The war manager is looked up once. If there is none, IsEnemy stays false for this cache, and
// trigger shots pass through the units they touch.
AProjectile::Cache::Cache(Core::LevelPlayer& player) : _player(player), _manager(WarManagerComponent::Get(player)) {}

Korvel::Ref<AProjectile> AProjectile::Cache::Create(const Korvel::Ref<AProjectile>& prefab,
                                                    Korvel::Ref<Transform> parent) {
    if (!parent) parent = _player->GetTransform();
    Korvel::Ref<AProjectile> projectile = _cache.Pop(prefab, parent);
    // Recycle needs the template to put the copy back under the right pool entry, and the copy
    // needs its cache to return itself and to tell enemies.
    projectile->_prefab = prefab;
    projectile->_cache = Korvel::Ref<Cache>(this);
    return projectile;
}

void AProjectile::Cache::Recycle(AProjectile& projectile) {
    projectile.GetTransform().SetParent(_player->GetTransform(), Keep::LocalPose);
    _cache.Push(projectile._prefab, projectile);
}

void AProjectile::Ref::Describe(Fields<Ref>& fields) {
    fields.Add("res", &Ref::res);
}

Korvel::Ref<AProjectile> AProjectile::Ref::Spawn(Core::LevelPlayer& player, const Pose& pose) {
    // Kept from the first shot on, so a Ref serves one level player. The pose below is local to
    // that player, under which Create places the copy.
    if (!_cache) _cache = Cache::Get(player);
    Korvel::Ref<AProjectile> projectile = _cache->Create(res);
    projectile->GetTransform().SetLocalPosition(pose.position);
    projectile->GetTransform().SetLocalRotation(pose.rotation);
    return projectile;
}

void AProjectile::Ref::Recycle(AProjectile& projectile) {
    if (_cache) _cache->Recycle(projectile);
}

void AProjectile::Describe(Fields<AProjectile>& fields) {
    fields.Add("onHitEffect", &AProjectile::onHitEffect)
        .Add("onTheFlyEffect", &AProjectile::onTheFlyEffect)
        .Add("maxLifeTime", &AProjectile::maxLifeTime)
        .Add("rb", &AProjectile::rb);
}

void AProjectile::Fire(int team, float damage, const Target& target, HitCallback onHit) {
    // Set before the virtual call. Calling the two-argument Fire directly leaves a pooled copy
    // with the team and damage of its previous shot.
    Team = team;
    Damage = damage;
    Fire(target, std::move(onHit));
}

void AProjectile::Recycle() {
    if (_cache) _cache->Recycle(*this);
}

void AProjectile::BeginFiring(std::string_view typeName, HitCallback onHit) {
    if (_fired)
        throw InvalidOperation(
            fmt::format("Cannot fire a {} which has already been fired before it finishes.", typeName));
    _handleHit = std::move(onHit);
    // Kept apart from the callback itself, so that a shot fired with an empty callback still shows
    // its hit effect and recycles itself.
    _hasHandler = true;
    _fireTime = Time::FixedNow();
    _fired = true;
    SetEnabled(true);
}

/// The in-flight effect starts where the projectile is, and follows it each physics step while it plays.
void AProjectile::CarryEffect() {
    const Transform& transform = GetTransform();
    if (!onTheFlyEffect.HasItem()) {
        // Fire calls this at the same fixed time that BeginFiring stored, so the exact comparison
        // holds. Fired at 2.00, a shot whose effect has ended by 2.02 returns here instead of
        // starting it again.
        if (Time::FixedNow() != _fireTime) return;
        const auto effect = onTheFlyEffect.SpawnItem(transform.LocalPosition(), transform.Parent());
        if (!effect) return;
    }
    Transform& effect = onTheFlyEffect.CurrentItem()->GetTransform();
    // Local values can be copied directly because the effect was spawned under the projectile's
    // own parent.
    effect.SetLocalPosition(transform.LocalPosition());
    effect.SetLocalRotation(transform.LocalRotation());
}

void AProjectile::OnDisable() {
    _fired = false;
    onTheFlyEffect.Stop();
}

void AProjectile::ReportHit(const Korvel::Ref<IDamagable>& unit, Vector3 effectPosition) {
    // Lowering the flag first makes a second report in the same flight do nothing, for instance
    // when a contact follows a timeout.
    if (!std::exchange(_hasHandler, false)) return;
    onHitEffect.SpawnItemAtWorld(effectPosition, GetTransform().Parent());
    // Emptied before the call, so a handler that recycles and refires this projectile does not
    // lose the new callback.
    const HitCallback handler = Take(_handleHit);
    if (handler) {
        handler(*this, unit);
    } else {
        Recycle();
    }
}

void FollowingProjectile::Describe(Fields<FollowingProjectile>& fields) {
    fields.Base<AProjectile>().Add("speed", &FollowingProjectile::speed);
}

void FollowingProjectile::Fire(const Target& target, HitCallback onHit) {
    BeginFiring("Korvel.War.FollowingProjectile", std::move(onHit));
    _target = target;
    CarryEffect();
}

void FollowingProjectile::OnPhysicsStep() {
    // Reached with a bare point as target, or on the step after a finished flight if the
    // projectile is still enabled. It goes back without a report, so this kind needs a unit to fly
    // at.
    if (!_target.hasUnit) return Recycle();
    if (!_target.TargetUnit) {
        // Cleared before Finish here and below, because the handler may fire the projectile again
        // and set a new target.
        _target = {};
        return Finish(nullptr);
    }
    if (Time::FixedNow() >= FireTime() + maxLifeTime) {
        _target = {};
        SetEnabled(false);
        return Finish(nullptr);
    }
    const Vector3 offset = _target.CalculatedTarget() - GetTransform().Position();
    const float step = Time::FixedDelta() * speed;
    CarryEffect();
    // At speed 10 and a 0.02 second step, `step` is 0.2, so it arrives once the squared distance
    // is below 0.04. Without this it would overshoot and swing around the target.
    if (offset.SqrMagnitude() < step * step) {
        if (rb) rb->SetVelocity({});
        const Korvel::Ref<IDamagable> reached = _target.TargetUnit;
        _target = {};
        return Finish(reached);
    }
    const Vector3 velocity = offset.Normalized() * speed;
    if (!rb) return;
    rb->SetVelocity(velocity);
    // Skips speeds up to about 0.03, where there is no useful direction to look along.
    if (velocity.SqrMagnitude() > 0.001f) rb->SetRotation(Quaternion::LookRotation(velocity, Vector3::Up()));
}

void FollowingProjectile::OnDisable() {
    AProjectile::OnDisable();
    _target = {};
}

void FollowingProjectile::Finish(const Korvel::Ref<IDamagable>& unit) {
    ReportHit(unit, unit ? DamagableExtensions::GetPosition(*unit) : GetTransform().Position());
}

void TriggerProjectile::Describe(Fields<TriggerProjectile>& fields) {
    fields.Base<AProjectile>()
        .Add("speed", &TriggerProjectile::speed)
        .Add("gravity", &TriggerProjectile::gravity)
        .Add("autoFinishWhenTargetReached", &TriggerProjectile::autoFinishWhenTargetReached);
}

void TriggerProjectile::Fire(const Target& target, HitCallback onHit) {
    BeginFiring("Korvel.War.TriggerProjectile", std::move(onHit));
    _startPos = GetTransform().Position();
    // Squared to spare a root later: from (0, 0, 0) to (3, 0, 4) it is 25, and the flight may end
    // beyond a distance of 5.
    _maxDistanceSqr = (target.TargetPosition - _startPos).SqrMagnitude();
    if (rb) {
        rb->SetVelocity((target.TargetPosition - _startPos).Normalized() * speed);
        // The engine's gravity is off because OnPhysicsStep applies the projectile's own.
        rb->SetUseGravity(false);
    }
    CarryEffect();
}

/// A positive `gravity` pushes it up.
void TriggerProjectile::OnPhysicsStep() {
    if (Time::FixedNow() >= FireTime() + maxLifeTime) {
        // Drops the fired state, so later contacts are ignored, but leaves the callback armed for
        // the report that follows.
        SetEnabled(false);
        return Finish(nullptr);
    }
    CarryEffect();
    if (!rb) return;
    rb->AddForce(Vector3(0, -1, 0) * (-gravity * Time::FixedDelta()));
    // Measures the distance from the start, not to the point, so a bent path that misses the point
    // ends as well.
    if (autoFinishWhenTargetReached && (rb->Position() - _startPos).SqrMagnitude() > _maxDistanceSqr) {
        rb->SetVelocity({});
        Finish(nullptr);
    }
}

/// Allies, the dead and other triggers let it through; any other solid thing ends its flight.
void TriggerProjectile::Touch(Collider& other) {
    if (other.IsTrigger() || !IsFired()) return;
    if (other.GetSceneObject().HasTag("Damagable")) {
        if (const auto unit = other.GetComponent<IDamagable>()) {
            // Returning without a report keeps the shot flying. A tagged object without a
            // damagable falls through and stops it like a wall.
            if (!unit->IsAlive() || !IsEnemy(Team, unit->Team())) return;
            return Finish(unit);
        }
    }
    Finish(nullptr);
}

void TriggerProjectile::Finish(const Korvel::Ref<IDamagable>& unit) {
    ReportHit(unit, GetTransform().Position());
}

}  // namespace Korvel::War
