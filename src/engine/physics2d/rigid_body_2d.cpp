/*
 * Keeps a 2D body's settings, velocities, summed forces and requested moves as plain fields, and
 * answers questions about its pose and contacts. The setters defined here drop numbers that aren't
 * finite, so a bad value leaves the last good one in place. Position and angle are read from the
 * shared physics pose, and contacts from the ledger of `Simulation2D`, through one helper that
 * turns each contact to this body's side. `Halt` clears all motion and pending input together,
 * both when the body turns static and when it is disabled.
 */
#include "engine/physics2d/rigid_body_2d.h"

#include "engine/core/world.h"
#include "engine/physics/finite.h"
#include "engine/physics2d/box2d/simulation.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/scene/scene_object.h"

namespace Korvel {
namespace {

/// Visits the body's contacts of the last step with the other collider, and with the sign that turns their normals.
template <class Visit>
void ForEachContact(const RigidBody2D& body, const ContactFilter2D& filter, const Visit& visit) {
    for (const ContactLedger::Contact& contact : World::Get<Simulation2D>().Contacts()) {
        if (!contact.IsCurrent()) continue;
        // The ledger keeps one normal for a pair, as the first collider sees it. If this body owns
        // the second, the sign is -1, so a stored (0, 1) reaches the visitor's caller as (0, -1).
        const bool isFirst = contact.first->IsPartOf(body);
        if (!isFirst && !contact.second->IsPartOf(body)) continue;
        auto& other = static_cast<Collider2D&>(isFirst ? *contact.second : *contact.first);
        if (filter.Passes(other)) visit(contact, other, isFirst ? 1.0f : -1.0f);
    }
}

}  // namespace

// Measures where the rotated up axis points within the plane. A quarter turn from x towards y
// takes up to (-1, 0), and atan2(1, 0) gives 90.
float PlanarAngle(Quaternion rotation) {
    const Vector3 up = rotation * Vector3::Up();
    return std::atan2(-up.x, up.y) * Math::Rad2Deg;
}

void RigidBody2D::Describe(Fields<RigidBody2D>& fields) {
    fields.Base<BodyBase>()
        .Add("_bodyType", &RigidBody2D::_bodyType)
        .Add("_gravityScale", &RigidBody2D::_gravityScale)
        .Add("_constraints", &RigidBody2D::_constraints)
        .Add("_simulated", &RigidBody2D::_simulated)
        .Add("collisionDetection", &RigidBody2D::collisionDetection);
}

void RigidBody2D::SetBodyType(BodyType2D type) {
    _bodyType = type;
    // A static body refuses new velocities in the setters, so those it had as a moving one are
    // cleared here.
    if (type == BodyType2D::Static) Halt();
    WakeUp();
}

void RigidBody2D::SetGravityScale(float scale) {
    if (std::isfinite(scale) && std::exchange(_gravityScale, scale) != scale) WakeUp();
}

void RigidBody2D::SetConstraints(BodyConstraints2D constraints) {
    _constraints = constraints;
    WakeUp();
}

void RigidBody2D::SetSimulated(bool simulated) {
    if (std::exchange(_simulated, simulated) == simulated) return;
    WakeUp();
    RejoinColliders();
}

// Adds the shortest way from the last known angle to the transform's angle, which itself can't
// count turns. With 725 stored and the transform at 10, the difference is 5 and the result 730.
float RigidBody2D::Rotation() const {
    return _lastRotation + Math::DeltaAngle(_lastRotation, PlanarAngle(PhysicsPose().rotation));
}

void RigidBody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    Teleport(PoseAt(Position(), degrees));
    // The pose holds the angle only within one turn, so the full value is kept here: after setting
    // 725, `Rotation` gives 725 and not 5.
    _lastRotation = degrees;
}

void RigidBody2D::MovePosition(Vector2 position) {
    if (IsFinite(position)) _nextPosition = position;
}

void RigidBody2D::MoveRotation(float degrees) {
    if (std::isfinite(degrees)) _nextRotation = degrees;
}

void RigidBody2D::SetVelocity(Vector2 velocity) {
    if (_bodyType == BodyType2D::Static || !IsFinite(velocity)) return;
    if (std::exchange(_velocity, velocity) != velocity) WakeUp();
}

void RigidBody2D::SetAngularVelocity(float velocity) {
    if (_bodyType == BodyType2D::Static || !std::isfinite(velocity)) return;
    if (std::exchange(_angularVelocity, velocity) != velocity) WakeUp();
}

void RigidBody2D::AddForce(Vector2 force, ForceMode mode) {
    if (!AcceptsForces() || !IsFinite(force) || force == Vector2()) return;
    // An impulse changes the velocity at once, 6 on a mass of 2 adding 3, while a force is summed
    // until the next step.
    if (mode == ForceMode::Impulse) return SetVelocity(_velocity + force / Mass());
    _force += force;
    WakeUp();
}

void RigidBody2D::AddTorque(float torque, ForceMode mode) {
    if (!AcceptsForces() || !std::isfinite(torque) || torque == 0) return;
    // Torque over inertia is in radians, but the field is in degrees: 2 on an inertia of 4 adds
    // 0.5 radians, about 28.6 degrees, per second.
    if (mode == ForceMode::Impulse) return SetAngularVelocity(_angularVelocity + torque / Inertia() * Math::Rad2Deg);
    _torque += torque;
    WakeUp();
}

float RigidBody2D::Inertia() const {
    return World::Get<Simulation2D>().InertiaOf(*this);
}

std::vector<Ref<Collider2D>> RigidBody2D::Colliders() const {
    std::vector<Ref<Collider2D>> colliders = GetSceneObject().GetComponentsInChildren<Collider2D>();
    // An object further down may have a body of its own, and its colliders answer to that one.
    std::erase_if(colliders,
                  [this](const Ref<Collider2D>& each) { return each->Serial() == 0 || each->Body().Get() != this; });
    return colliders;
}

int RigidBody2D::GetContacts(const ContactFilter2D& filter, std::span<ContactPoint2D> contacts) const {
    std::size_t count = 0;
    ForEachContact(*this, filter, [&](const ContactLedger::Contact& contact, Collider2D& other, float side) {
        for (const ContactPoint& point : contact.points) {
            const Vector2 normal = point.normal.XY() * side;
            // The normal is tested after it has been turned to this body's side. Points that don't
            // fit are left out of the count too, so an empty span gives 0.
            if (count < contacts.size() && filter.PassesNormal(normal)) {
                contacts[count++] = {point.point.XY(), normal, other, other.Body()};
            }
        }
    });
    return static_cast<int>(count);
}

bool RigidBody2D::IsTouching(const ContactFilter2D& filter) const {
    bool isTouching = false;
    ForEachContact(*this, filter, [&](const ContactLedger::Contact& contact, Collider2D&, float side) {
        // An overlap with a trigger passes whatever the filter says of normals.
        isTouching |= contact.isTrigger && filter.useTriggers;
        for (const ContactPoint& point : contact.points) isTouching |= filter.PassesNormal(point.normal.XY() * side);
    });
    return isTouching;
}

void RigidBody2D::OnEnable() {
    BodyBase::OnEnable();
    World::Get<Simulation2D>().Add(*this);
}

void RigidBody2D::OnDisable() {
    BodyBase::OnDisable();
    Halt();
}

Pose RigidBody2D::PoseAt(Vector2 position, float degrees) const {
    constexpr float roundingOfAngles = 1e-4f;
    const Pose pose = PhysicsPose();
    const float turn = Math::DeltaAngle(PlanarAngle(pose.rotation), degrees);
    // The turn is applied from the left, about the world's z axis, which is what leaves the tilt
    // alone. A turn too small to matter returns the old rotation bit for bit, so setting the same
    // angle again and again doesn't let rounding pile up.
    const Quaternion turned = (Quaternion::AngleAxis(turn, Vector3::Forward()) * pose.rotation).Normalized();
    return {Vector3(position, pose.position.z), std::abs(turn) < roundingOfAngles ? pose.rotation : turned};
}

// Requested moves go as well, or a body that has been halted would still travel in the next step.
void RigidBody2D::Halt() {
    _velocity = _force = {};
    _angularVelocity = _torque = 0.0f;
    _nextPosition.reset();
    _nextRotation.reset();
}

}  // namespace Korvel
