/*
 * Walks an upright capsule through the world and remembers how each walk ended. Move hands the
 * motion to WalkCapsule, then stores the velocity and the blocked sides. SimpleMove builds on both
 * to add up a fall from call to call.
 */
#include "engine/physics3d/character_capsule.h"

#include "engine/core/fields/fields.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/finite.h"
#include "engine/physics3d/bullet/capsule_walk.h"
#include "engine/physics3d/physics3d.h"
#include "engine/scene/transform.h"

namespace Korvel {

void CharacterCapsule::Describe(Fields<CharacterCapsule>& fields) {
    fields.Base<CapsuleCollider>()
        .Add("slopeLimit", &CharacterCapsule::slopeLimit)
        .Add("stepOffset", &CharacterCapsule::stepOffset)
        .Add("skinWidth", &CharacterCapsule::skinWidth);
}

CharacterCapsule::Blocked CharacterCapsule::Move(Vector3 motion) {
    if (Serial() == 0 || !IsFinite(motion)) return {};
    const WalkResult walk = WalkCapsule(*this, motion);
    // The correction shifts the capsule but stays out of the velocity, which counts only the
    // travel.
    GetTransform().SetPosition(GetTransform().Position() + walk.correction + walk.travel);
    // A paused frame keeps the velocity, so that a jump goes on afterwards.
    if (Time::Delta() > 0) _velocity = walk.travel / Time::Delta();
    // Cleared here, so SimpleMove has to set it after its Move; the velocity of a plain Move
    // doesn't go stale.
    _simpleMoveFrame.reset();
    return _blocked = walk.blocked;
}

bool CharacterCapsule::SimpleMove(Vector3 velocity) {
    velocity.y = (IsGrounded() ? 0.0f : std::min(Velocity().y, 0.0f)) + Physics3D::Gravity().y * Time::Delta();
    Move(velocity * Time::Delta());
    _simpleMoveFrame = Time::FrameCount();
    return IsGrounded();
}

Vector3 CharacterCapsule::Velocity() const {
    // After a SimpleMove in frame 10 the velocity still holds in frame 11 and reads zero from
    // frame 12.
    const bool isStale = _simpleMoveFrame && Time::FrameCount() > *_simpleMoveFrame + 1;
    return isStale ? Vector3() : _velocity;
}

Pose CharacterCapsule::GeometryPose() const {
    return {CapsuleCollider::GeometryPose().position, Quaternion::Identity()};
}

}  // namespace Korvel
