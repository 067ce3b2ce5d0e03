/*
 * Lets a road runner steer two kinds of body through one interface. The rigid body wrapper
 * forwards to a body whose speed the physics simulation keeps, so its changes apply directly. The
 * capsule wrapper has to work out its own motion: it holds a requested speed change until the next
 * move, then combines it with the limited push and gravity into one displacement.
 */
#include "game/runner/character/road_runner_body.h"

#include "engine/core/time.h"
#include "engine/physics3d/character_capsule.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigid_body.h"
#include "game/runner/character/character_body.h"

namespace Korvel::Runner {

Vector3 CharacterBodyWrapper::Position() const {
    return _body->Rigidbody()->Position();
}

void CharacterBodyWrapper::SetPosition(Vector3 position) {
    _body->Rigidbody()->SetPosition(position);
}

Quaternion CharacterBodyWrapper::Rotation() const {
    return _body->Rigidbody()->Rotation();
}

Vector3 CharacterBodyWrapper::Velocity() const {
    return _body->Rigidbody()->Velocity();
}

void CharacterBodyWrapper::SetVelocity(Vector3 velocity) {
    _body->Rigidbody()->SetVelocity(velocity);
}

bool CharacterBodyWrapper::UseGravity() const {
    return _body->Rigidbody()->UsesGravity();
}

void CharacterBodyWrapper::SetUseGravity(bool use) {
    _body->Rigidbody()->SetUseGravity(use);
}

void CharacterBodyWrapper::MoveTo(Vector3 target, float maxForce) {
    // On the ground the push runs along the surface; in the air it is level, which leaves the
    // vertical speed to gravity.
    _body->MoveTo(target, maxForce, _body->OnGround() ? _body->GroundNormal() : Vector3::Up());
}

void CharacterBodyWrapper::Look(Quaternion rotation) {
    _body->RotateTo(rotation);
}

void CharacterBodyWrapper::Stop() {
    _body->Rigidbody()->SetVelocity({});
    _body->Rigidbody()->SetAngularVelocity({});
}

bool CharacterBodyWrapper::OnGround() const {
    return _body->OnGround();
}

Vector3 CharacterBodyWrapper::GroundNormal() const {
    return _body->GroundNormal();
}

Vector3 CharacterControllerWrapper::Position() const {
    return _controller->GetTransform().Position();
}

void CharacterControllerWrapper::SetPosition(Vector3 position) {
    _controller->GetTransform().SetPosition(position);
}

Quaternion CharacterControllerWrapper::Rotation() const {
    return _controller->GetTransform().Rotation();
}

Vector3 CharacterControllerWrapper::Velocity() const {
    return _controller->Velocity() + _velocityDelta;
}

void CharacterControllerWrapper::SetVelocity(Vector3 velocity) {
    // Only the difference is stored: with the capsule at 3 and 5 requested, 2 waits for the next
    // move, and the getter already reports 5.
    _velocityDelta = velocity - _controller->Velocity();
}

void CharacterControllerWrapper::MoveTo(Vector3 target, float maxForce) {
    const float deltaTime = Time::Delta();
    if (deltaTime > 0) {
        const Vector3 velocity = _controller->Velocity();
        Vector3 push = ((target - Position()) / deltaTime - velocity) / deltaTime;
        // Height is dropped before the clamp, so that a vertical gap takes no share of the force
        // limit.
        push.y = 0;
        push = Vector3::ClampMagnitude(push, maxForce);
        float rise = velocity.y;
        if (!_controller->IsGrounded() && _useGravity) rise += deltaTime * Physics3D::Gravity().y;
        // The push changes the speed by at most `maxForce` times the frame time: 300 over 0.02
        // seconds gives 6. The outer factor turns speed into distance.
        _controller->Move(deltaTime * (deltaTime * push + Vector3(velocity.x, rise, velocity.z) + _velocityDelta));
    }
    // The change counts for a single move; kept, it would be added again on the next one.
    _velocityDelta = {};
}

void CharacterControllerWrapper::Look(Quaternion rotation) {
    _controller->GetTransform().SetRotation(rotation);
}

bool CharacterControllerWrapper::OnGround() const {
    return _controller->IsGrounded();
}

}  // namespace Korvel::Runner
