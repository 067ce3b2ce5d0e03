#pragma once

#include "engine/core/fields/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Korvel {
class Animator;
class Collider;
}  // namespace Korvel

namespace Korvel::War {

class IWarUnit;
class WarManagerComponentData;

/// A hit: how much, and who dealt it.
struct DamageData {
    DamageData() = default;
    DamageData(Ref<IWarUnit> attacker, float damage, bool forced)
        : Damage(damage), Forced(forced), Attacker(std::move(attacker)) {}

    float Damage = 0;     ///< Taken off the target's current health.
    bool Forced = false;  ///< Carried along; nothing in the kit reads it.
    Ref<IWarUnit> Attacker;
};

/// Anything that can be hurt.
class IDamagable {
public:
    virtual ~IDamagable() = default;
    /// Its position and reach come from this.
    virtual Ref<Collider> GetCollider() const = 0;
    virtual int Team() const = 0;
    virtual bool IsAlive() const = 0;
    /// True when the damage was taken, that is when it was alive.
    virtual bool TakeDamage(const DamageData& data) = 0;
    virtual int Mask() const = 0;
    /// Counts revivals, so that a holder of an old reference can tell.
    virtual int Version() const = 0;
};

/// A unit that attacks.
class IWarUnit {
public:
    virtual ~IWarUnit() = default;
    virtual Vector3 Position() const = 0;
    virtual Quaternion Rotation() const = 0;
    virtual Ref<WarManagerComponentData> WarManager() const = 0;
    virtual Ref<Animator> GetAnimator() const = 0;
    virtual void Turn(Vector3 direction) = 0;
    virtual bool AutoAnimationEnabled() const = 0;
    virtual void SetAutoAnimationEnabled(bool enabled) = 0;
    virtual float Damage() const = 0;
    /// Passes the damage to the target; the caller has checked the teams.
    virtual void DoDamage(int thisTeam, IDamagable& target, const DamageData& damageData) = 0;
    virtual bool IsAlive() const = 0;
};

/// A way to change damage on its way; declared for extensions.
class IDamageModifier {
public:
    virtual ~IDamageModifier() = default;
    virtual void Modify(DamageData& data, IDamagable& target) = 0;
};

/// Area damage: full at the centre, `minDamageRate` of it at the rim.
struct SplashSettings {
    static void Describe(Fields<SplashSettings>& fields);

    /// False, with a rate of 0, at the radius or beyond.
    bool TryCalculateRate(float distance, float& rate) const;

    float radius = 0;
    float minDamageRate = 0;
};

namespace DamagableExtensions {

/// Where its collider's transform is.
Vector3 GetPosition(const IDamagable& unit);
/// Between the nearest points of the two colliders; 0 when they touch.
float GetDistanceSquared(const IDamagable& a, const IDamagable& b);

}  // namespace DamagableExtensions

namespace IWarUnitExtensions {

/// Hurts every enemy of `team` within the splash radius of `center`, less with distance, sparing `characterIgnore`.
/// At most 64 colliders are looked at.
void DoSplashDamage(IWarUnit& attacker, float damage, Vector3 center, const SplashSettings& splashSettings, int team,
                    const IDamagable* characterIgnore);

}  // namespace IWarUnitExtensions

}  // namespace Korvel::War
