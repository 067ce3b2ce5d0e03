/*
 * Holds the state of a 3D body between physics steps: velocities, impulses waiting to be given and
 * moves waiting to be made. The velocity, force and torque calls ignore kinematic bodies and
 * values that aren't finite. MovePosition and MoveRotation only store a target, which
 * MakePendingMove uses up.
 */
#include "engine/physics3d/rigid_body.h"

#include "engine/core/fields/fields.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/finite.h"
#include "engine/physics3d/bullet/simulation.h"
#include "engine/physics3d/collider.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields.Base<BodyBase>()
        .Add("_isKinematic", &RigidBody::_isKinematic)
        .Add("_useGravity", &RigidBody::_useGravity)
        .Add("_constraints", &RigidBody::_constraints)
        .Add("_detectCollisions", &RigidBody::_detectCollisions)
        .Add("maxAngularSpeed", &RigidBody::maxAngularSpeed);
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) == isKinematic) return;
    Halt();
    WakeUp();
    // A mesh collider is always convex on a dynamic body but need not be on a kinematic one, so
    // its form can change here.
    RefreshColliders();
}

void RigidBody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    WakeUp();
}

void RigidBody::SetConstraints(BodyConstraints constraints) {
    _constraints = constraints;
    WakeUp();
}

void RigidBody::SetDetectCollisions(bool detect) {
    if (std::exchange(_detectCollisions, detect) == detect) return;
    WakeUp();
    RejoinColliders();
}

Vector3 RigidBody::WorldCenterOfMass() const {
    const Vector3 origin = GetTransform().Position();
    Vector3 moment;
    float bulk = 0.0f;
    for (const Ref<Collider>& collider : GetSceneObject().GetComponentsInChildren<Collider>()) {
        // Leaves out colliders without a serial, triggers, and those that belong to another body
        // further down.
        if (collider->Serial() == 0 || collider->IsTrigger() || collider->Body().Get() != this) continue;
        if (const std::optional<Geometry> geometry = collider->GeometryAt(collider->GetTransform().LossyScale())) {
            const Bounds bounds = BoundsOf(*geometry);
            // Bulk is measured by the bounding box, up to a constant factor: half sizes of 0.5
            // give 0.125 and half sizes of 1 give 1, so such boxes centred at 0 and 9 average to
            // 8.
            const float share = bounds.extents.x * bounds.extents.y * bounds.extents.z;
            moment += (collider->GeometryPose().TransformPoint(bounds.center) - origin) * share;
            bulk += share;
        }
    }
    // The offset is turned back into the body's own axes and then placed by the physics pose,
    // which can differ from the drawn transform.
    return PhysicsPose().TransformPoint(bulk > 0 ? GetTransform().Rotation().Inverse() * moment / bulk : Vector3());
}

void RigidBody::SetVelocity(Vector3 velocity) {
    if (_isKinematic || !IsFinite(velocity)) return;
    if (std::exchange(_velocity, velocity) != velocity) WakeUp();
}

void RigidBody::SetAngularVelocity(Vector3 velocity) {
    if (_isKinematic || !IsFinite(velocity)) return;
    if (std::exchange(_angularVelocity, velocity) != velocity) WakeUp();
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    // An impulse shows in Velocity at once, while a force waits in _impulse and adds up with
    // others: 100 at a step of 0.02 adds 2.
    if (mode == ForceMode::Impulse) return SetVelocity(_velocity + force / Mass());
    if (_isKinematic || !IsFinite(force) || force == Vector3()) return;
    _impulse += force * Time::FixedDelta();
    WakeUp();
}

void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
    if (_isKinematic || !IsFinite(torque) || torque == Vector3()) return;
    // Both modes wait for the next step, unlike an impulse given to AddForce.
    _angularImpulse += mode == ForceMode::Impulse ? torque : torque * Time::FixedDelta();
    WakeUp();
}

void RigidBody::OnEnable() {
    BodyBase::OnEnable();
    World::Get<Simulation3D>().Add(*this);
}

void RigidBody::OnDisable() {
    BodyBase::OnDisable();
    Halt();
    _nextPosition.reset();
    _nextRotation.reset();
}

void RigidBody::MakePendingMove() {
    if (_isKinematic) _velocity = {};
    if (!_nextPosition && !_nextRotation) return;
    const Pose from = PhysicsPose();
    // Taking the targets out before the check drops one that isn't finite instead of trying it
    // again in the next step.
    const Pose to{std::exchange(_nextPosition, {}).value_or(from.position),
                  std::exchange(_nextRotation, {}).value_or(from.rotation).Normalized()};
    if (!IsFinite(to)) return;
    if (_isKinematic) _velocity = (to.position - from.position) / Time::FixedDelta();
    Advance(to);
}

// Drops waiting impulses too, and writes the fields directly, as SetVelocity refuses a body that
// has just become kinematic.
void RigidBody::Halt() {
    _velocity = _angularVelocity = _impulse = _angularImpulse = {};
}

}  // namespace Korvel
