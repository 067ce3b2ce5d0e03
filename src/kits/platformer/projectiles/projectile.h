#pragma once

#include "engine/physics2d/contact_handlers_2d.h"
#include "foundation/reuse/a_reusable_item.h"
#include "kits/platformer/effects/character_effect.h"

namespace Korvel {
class RigidBody2D;
}

namespace Korvel::Platformer {

/// A pooled 2D shot that flies under its own gravity facing its motion, damages the first enemy it meets and sticks to
/// whatever it hits.
class Projectile : public AReusableItem, public ITriggerHandler2D {
public:
    static void Describe(Fields<Projectile>& fields);

    /// Launches it for `chr`; it falls at `gravity` units per second squared, negative downwards.
    void Initialize(const Ref<Character::Character2D>& chr, Vector3 velocity, float gravity, float damage);
    Vector3 Velocity() const;
    float Age() const { return Time::FixedNow() - _birth; }
    void SetAge(float age) { _birth = Time::FixedNow() - age; }

    void Stop() override;
    void StopImmediately() override { Stop(); }
    bool IsActive() const override;

    float life = 5;          ///< Seconds of flight.
    float afterHitLife = 3;  ///< Seconds stuck after a hit.
    Character::CharacterEffectGroup damageEffect;

protected:
    void OnCreate() override;
    void OnPlay() override;
    void OnPhysicsStep() override;
    void OnTriggerBegan2D(Collider2D& other) override;
    /// The shooter's enemy behind the collider, if it is one; sets `ignore` for a friend, who lets it pass.
    Ref<Character::Character2D> EnemyBehind(const Collider2D& other, bool& ignore) const;
    Character::DamageData NewDamage(Vector3 position) const;
    RigidBody2D& Body() const { return *_rb; }

    float _birth = 0;
    Ref<Character::Character2D> _character;
    float _damage = 0;

private:
    Ref<RigidBody2D> _rb;
    Vector3 _scale;
};

/// Explodes after its fuse or on contact, and damages every enemy within its radius.
class BombProjectile final : public Projectile {
public:
    enum class Mode { DontExplodeOnCharacter = 0, ExplodeOnCharacter = 1, ExplodeOnEnemy = 2 };

    static void Describe(Fields<BombProjectile>& fields);

    void Explode();

    float effectRadius = 1;
    Mode mode = Mode::DontExplodeOnCharacter;
    bool scaleEffectWithRadius = false;
    ReusableReference effect;
    bool timer = false;

protected:
    void OnPhysicsStep() override;
    void OnTriggerBegan2D(Collider2D& other) override;
};

}  // namespace Korvel::Platformer
