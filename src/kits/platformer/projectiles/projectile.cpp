/*
 * Flies a shot along its velocity, deals its damage on contact and ends its life by age. OnPlay
 * readies the object for each flight, Initialize gives it the shooter, speed and damage, and Stop
 * puts it away. Switching off the body's simulation marks a shot as having hit: it blocks further
 * hits and changes which lifetime applies. The bomb builds on the same state but hurts characters
 * within a radius when it explodes.
 */
#include "kits/platformer/projectiles/projectile.h"

#include <cmath>

#include "engine/physics/physics_layers.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/physics/query_lists_2d.h"
#include "kits/platformer/character/character_2d.h"

namespace Korvel::Platformer {

using Character::Character2D;
using Character::DamageData;

void Projectile::Describe(Fields<Projectile>& fields) {
    fields.Add("life", &Projectile::life)
        .Add("afterHitLife", &Projectile::afterHitLife)
        .Add("damageEffect", &Projectile::damageEffect);
}

void Projectile::OnCreate() {
    _rb = GetComponent<RigidBody2D>();
    // Remembered for OnPlay, since being parented to whatever was hit may change the local scale.
    _scale = GetTransform().LocalScale();
    GetSceneObject().SetActive(false);
}

void Projectile::OnPlay() {
    GetSceneObject().SetActive(true);
    // Undoes what a hit switched off in the previous flight, so the same object can be played
    // again.
    SetEnabled(true);
    _birth = Time::FixedNow();
    if (_rb) _rb->SetSimulated(true);
    GetTransform().SetLocalScale(_scale);
}

void Projectile::Initialize(const Ref<Character2D>& chr, Vector3 velocity, float gravity, float damage) {
    _character = chr;
    _damage = damage;
    _rb->SetVelocity(velocity.XY());
    if (const float worldGravity = Physics2D::Gravity().y; worldGravity != 0) {
        // The scale multiplies the world's gravity: a wanted -5 in a world of -10 gives 0.5. In a
        // world without gravity the scale is left alone.
        _rb->SetGravityScale(gravity / worldGravity);
    }
}

Vector3 Projectile::Velocity() const {
    const Vector2 velocity = _rb->Velocity();
    return {velocity.x, velocity.y, 0};
}

bool Projectile::IsActive() const {
    if (!GetSceneObject().IsActiveSelf()) return false;
    // The age is compared with `life` in flight and with `afterHitLife` once simulation is off,
    // which is why a hit also restarts the age.
    return Age() <= (_rb && _rb->IsSimulated() ? life : afterHitLife);
}

void Projectile::Stop() {
    GetSceneObject().SetActive(false);
    _character = nullptr;
    damageEffect = {};
}

void Projectile::OnPhysicsStep() {
    const Vector2 velocity = _rb->Velocity();
    // A body at rest has no heading; atan2(0, 0) would turn it to 0 degrees.
    if (velocity.SqrMagnitude() == 0) return;
    const float heading = std::atan2(velocity.y, velocity.x) * Math::Rad2Deg;
    // The turn is wrapped into one half turn either way, so the body never spins the long way round.
    const float turn = std::remainder(heading - _rb->Rotation(), 360.0f);
    // Covers the whole turn in one step: a heading of 170 with a rotation of -170 differs by 340,
    // wraps to -20, and at 0.02 s per step needs -1000 degrees per second.
    _rb->SetAngularVelocity(turn / Time::FixedDelta());
}

// There are three outcomes: an enemy is returned; a character that must not be hit gives null with
// `ignore` set, and the shot flies on; anything else gives null with `ignore` clear, and the shot
// sticks to it.
Ref<Character2D> Projectile::EnemyBehind(const Collider2D& other, bool& ignore) const {
    ignore = false;
    Ref<Character2D> target = Character2D::FromCollider(other);
    if (!target) return nullptr;
    // A shot leaves through its shooter, who counts as its own enemy where friendly fire is on.
    if (!_character || target == _character || !target->IsEnemy(*_character)) {
        ignore = true;
        return nullptr;
    }
    return target;
}

DamageData Projectile::NewDamage(Vector3 position) const {
    return DamageData(_damage, position);
}

void Projectile::OnTriggerBegan2D(Collider2D& other) {
    if (other.IsTrigger() || !_rb->IsSimulated()) return;
    bool ignore = false;
    if (const Ref<Character2D> target = EnemyBehind(other, ignore)) {
        const Vector2 at = _rb->Position();
        DamageData damage = NewDamage({at.x, at.y, 0});
        if (!damageEffect.Empty()) damageEffect.ApplyEffect(*_character, *target, damage);
        if (_character) _character->Attack(*target, damage);
    }
    if (ignore) return;
    // The shot stays where it struck and moves along with the thing it hit.
    GetTransform().SetParent(Ref<Transform>(other.GetTransform()), Keep::WorldPose);
    SetEnabled(false);
    _birth = Time::FixedNow();
    _rb->SetSimulated(false);
}

void BombProjectile::Describe(Fields<BombProjectile>& fields) {
    fields.Base<Projectile>()
        .Add("effectRadius", &BombProjectile::effectRadius)
        .Add("mode", &BombProjectile::mode)
        .Add("scaleEffectWithRadius", &BombProjectile::scaleEffectWithRadius)
        .Add("effect", &BombProjectile::effect)
        .Add("timer", &BombProjectile::timer);
}

void BombProjectile::OnPhysicsStep() {
    Projectile::OnPhysicsStep();
    // An explosion deactivates the object, and IsActive is then false too, so the first test keeps
    // the bomb from exploding again.
    if (GetSceneObject().IsActiveSelf() && !IsActive()) Explode();
}

void BombProjectile::OnTriggerBegan2D(Collider2D& other) {
    if (other.IsTrigger() || !Body().IsSimulated()) return;
    // Colliders without a character skip this block and set the bomb off in every mode. The
    // shooter never does, and characters that do not suit the mode are passed through.
    if (const Ref<Character2D> target = Character2D::FromCollider(other)) {
        if (target == _character) return;
        const bool explodes = mode == Mode::ExplodeOnEnemy       ? _character && target->IsEnemy(*_character)
                              : mode == Mode::ExplodeOnCharacter ? target->Alive()
                                                                 : false;
        if (!explodes) return;
    }
    Body().SetSimulated(false);
    if (afterHitLife != 0) {
        // Restarts the age, so OnPhysicsStep explodes the bomb once afterHitLife has passed.
        SetAge(0);
    } else {
        Explode();
    }
}

void BombProjectile::Explode() {
    const Vector3 position = GetTransform().Position();
    const Collider2dList found =
        Collider2dList::OverlapCircle(position.XY(), effectRadius, PhysicsLayers::MaskOf(GetSceneObject().Layer()));
    // Each collider is hit once, so a character with several colliders takes several hits.
    for (int index = 0; index < found.Count(); ++index) {
        const Ref<Collider2D>& collider = found[index];
        if (!collider || collider->IsTrigger()) continue;
        const Ref<Character2D> target = Character2D::FromCollider(*collider);
        // Without a shooter nobody is hurt, though the effect still appears. The shooter gets no
        // exemption here beyond what IsEnemy answers.
        if (!target || !_character || !target->IsEnemy(*_character)) continue;
        // Made anew for each collider, so nothing an effect does to one hit's damage carries over
        // to the next.
        DamageData damage = NewDamage(position);
        if (!damageEffect.Empty()) damageEffect.ApplyEffect(*_character, *target, damage);
        target->TakeDamage(damage);
    }
    const Ref<AReusableItem> spawned = effect.SpawnItemAtWorld(position, GetTransform().Parent());
    // The radius becomes the scale itself, so 3 gives (3, 3, 3), which fits an effect built for a
    // radius of 1.
    if (spawned && scaleEffectWithRadius) spawned->GetTransform().SetLocalScale(Vector3::One() * effectRadius);
    // Comes last, because it clears the shooter and the damage effect that the loop needs.
    Stop();
}

}  // namespace Korvel::Platformer
