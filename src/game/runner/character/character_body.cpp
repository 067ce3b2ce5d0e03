/*
 * Turns target poses into rigid body motion: the plain moves set a speed or spin meant to reach
 * the target in one physics step, while the limited ones add a capped force or torque.
 * Independently of these, the physics step probes for ground and caches the result for the
 * getters. The body is looked up on creation, and the moves use it without a check.
 */
#include "game/runner/character/character_body.h"

#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigid_body.h"
#include "foundation/physics/physics_extensions.h"
#include "game/runner/ground_probe.h"

namespace Korvel::Character3D {

void CharacterBody::Describe(Fields<CharacterBody>& fields) {
    fields.Add("maxSlope", &CharacterBody::maxSlope)
        .Add("groundLayers", &CharacterBody::groundLayers)
        .Add("groundCheckDistance", &CharacterBody::groundCheckDistance);
}

void CharacterBody::OnCreate() {
    _rigidbody = GetComponent<RigidBody>();
    _minSlopeY = std::sin(maxSlope * Math::Deg2Rad);
}

void CharacterBody::OnPhysicsStep() {
    if (!_rigidbody) return;
    if (_rigidbody->IsSleeping()) return SetEnabled(false);

    // A falling body probes further by the distance it drops in this step: at 10 down and a step
    // of 0.02, a reach of 0.2 becomes 0.4.
    const float fall = std::max(-_rigidbody->Velocity().y, 0.0f) * Time::FixedDelta();
    const auto ground = Runner::ProbeGround(GetTransform(), Ray(_rigidbody->Position(), Vector3::Down()),
                                            groundCheckDistance + fall, groundLayers);
    _onGround = ground.has_value();
    // Without a hit the last normal and point stay, so they describe the present ground only while
    // the flag is set.
    if (ground) {
        _groundNormal = ground->normal;
        _groundPoint = {ground->point.x, ground->point.y};
    }
}

void CharacterBody::MoveTo(Vector3 position) {
    if (_rigidbody->IsKinematic()) return _rigidbody->MovePosition(position);
    _rigidbody->SetVelocity((position - _rigidbody->Position()) / Time::FixedDelta());
}

void CharacterBody::MoveTo(const Pose& worldPose) {
    MoveTo(worldPose.position);
    _rigidbody->IsKinematic() ? _rigidbody->MoveRotation(worldPose.rotation) : RotateTo(worldPose.rotation);
}

void CharacterBody::MoveTo(Vector3 position, float maxForce, Vector3 up) {
    const float step = Time::FixedDelta();
    const Vector3 push = ((position - _rigidbody->Position()) / step - _rigidbody->Velocity()) / step;
    // Projecting before clamping keeps the part along `up` from using up the force limit.
    _rigidbody->AddForce(Vector3::ClampMagnitude(Vector3::ProjectOnPlane(push, up), maxForce));
}

void CharacterBody::RotateTo(Quaternion target) {
    Vector3 spin;
    if (PhysicsExtensions::TryCalculateRequiredAngularVelocity(_rigidbody->Rotation(), target, Time::FixedDelta(),
                                                               spin)) {
        _rigidbody->SetAngularVelocity(spin);
    } else {
        _rigidbody->SetRotation(target);
        // Spin left from before would turn the body away from the rotation it was just given.
        _rigidbody->SetAngularVelocity({});
    }
}

void CharacterBody::RotateTo(Quaternion target, float maxTorque) {
    Vector3 spin;
    if (!PhysicsExtensions::TryCalculateRequiredAngularVelocity(_rigidbody->Rotation(), target, Time::FixedDelta(),
                                                                spin)) {
        return;
    }
    const Vector3 torque = (spin - _rigidbody->AngularVelocity()) / Time::FixedDelta();
    _rigidbody->AddRelativeTorque(Vector3::ClampMagnitude(torque, maxTorque));
}

}  // namespace Korvel::Character3D
