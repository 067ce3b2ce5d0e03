/*
 * Moves a runner in two stages: a tracker advances along the road and gives an anchor pose, then
 * the capsule moves toward a point at a side and an up offset from that anchor. Both offsets are
 * measured afresh from the given position in each Update, so they don't drift away from the real
 * runner. Modifiers act through that position and through moveData, which must be set before
 * Update.
 */
#include "game/runner/modules/move_module.h"

#include "engine/physics3d/physics3d.h"
#include "foundation/utilities/math_extensions.h"
#include "game/road/road_generator_component.h"
#include "game/runner/modules/ground_module.h"

namespace Korvel::Runner {
namespace {

constexpr float SyncTolerance = 0.001f;
constexpr float LeastGravity = 0.001f;
constexpr float LeastSqrInput = 0.001f;
constexpr float LeastSqrDirection = 0.0001f;

}  // namespace

void MoveModule::Describe(Fields<MoveModule>& fields) {
    fields.Add("controller", &MoveModule::controller).Add("upOffsetMode", &MoveModule::upOffsetMode);
}

float MoveModule::GetRootModeStep(Vector3 step, Vector3 roadForward) {
    const float along = Vector3::Dot(step, roadForward);
    // Dividing by the cosine of the slope turns level distance into road distance. A level step of
    // 3 on a road with cosine 0.6 gives 9 / 1.8 = 5, and 5 * 0.6 is 3 again. A backward step comes
    // out negative.
    return along == 0 ? 0 : step.SqrMagnitude() / along;
}

void MoveModule::Init(const Pose& localOffset, const RoadTracker& tracker) {
    _sideOffset = localOffset.position.x;
    // Read only here, so turning the generator later doesn't change which way counts as up. It
    // must come before UpdateAnchor, which uses it in root mode.
    _roadUpDirection = tracker.roadGenerator->rotation * Vector3::Up();
    UpdateAnchor(tracker);
}

CharacterCapsule::Blocked MoveModule::Update(Transform& runner, RoadTracker& tracker, const GroundModule& ground,
                                             Vector2 input, float deltaTime, Vector3 position) {
    // The order matters: the tracker first catches up with the runner, then input moves it on, and
    // only then is the anchor taken that the motion aims at.
    UpdateCurrentValues(tracker, position);
    ApplyInput(tracker, input, deltaTime);
    UpdateAnchor(tracker);

    Vector3 motion = MotionToTarget(runner, position);
    ApplyGravity(motion, ground, deltaTime);
    const CharacterCapsule::Blocked blocked = controller->Move(motion);
    UpdateRotation(runner, input, deltaTime);
    return blocked;
}

/// Brings the anchor level with the runner, so that walls, pushes and modifiers have the last word on where it is.
void MoveModule::UpdateCurrentValues(RoadTracker& tracker, Vector3 position) {
    Pose road = tracker.Current();
    // How far the runner is ahead of the tracker, negative when behind. The gap is measured along
    // the heading, then converted to road distance, since that is what the tracker moves by.
    const float lead = ToRoadDistance(Vector3::Dot(position - road.position, Heading(road)), road);
    if (std::abs(lead) > SyncTolerance) {
        tracker.MoveForwardSmallAmount(lead);
        // The road may bend within that step, so the side offset needs the new pose's right
        // vector.
        road = tracker.Current();
    }
    _sideOffset = Vector3::Dot(position - road.position, road.Right());
}

void MoveModule::ApplyInput(RoadTracker& tracker, Vector2 input, float deltaTime) {
    const float step = input.y * deltaTime * moveData.speed;
    if (step != 0) tracker.MoveForwardSmallAmount(ToRoadDistance(step, tracker.Current()));
    const float limit = moveData.maxSideLimit;
    // At input 1, speed 5 and 0.02 s the offset grows by 0.1, so 2.95 would become 3.05 and is
    // held at a limit of 3.
    _sideOffset = Math::Clamp(_sideOffset + input.x * moveData.sideSpeed * deltaTime, -limit, limit);
}

void MoveModule::UpdateAnchor(const RoadTracker& tracker) {
    _anchorPose = tracker.Current();
    if (upOffsetMode == UpOffsetMode::AllignToRoadRoot) {
        _anchorPose.rotation = Quaternion::LookRotation(GetRootModeForward(_anchorPose), _roadUpDirection);
    }
}

Vector3 MoveModule::MotionToTarget(const Transform& runner, Vector3 position) {
    // The target keeps the height of `position` above the anchor. Motion is then taken from where
    // the runner really stands, so a height set by a modifier becomes part of it.
    _upOffset = Vector3::Dot(position - _anchorPose.position, _anchorPose.Up());
    return _anchorPose.TransformPoint({_sideOffset, _upOffset, 0}) - runner.Position();
}

void MoveModule::ApplyGravity(Vector3& motion, const GroundModule& ground, float deltaTime) const {
    const float gravity = Physics3D::Gravity().y * moveData.gravityScale;
    // Leaves motion as it is, height included, just as GravityMode::None does below.
    if (std::abs(gravity) < LeastGravity) return;

    const bool grounded = !ground.IsForcedAir() && controller->IsGrounded();
    const Vector3 velocity = controller->Velocity();
    const Vector3 normal = ground.GroundNormal();
    // Adds this frame's gravity to the current speed along `up`. With gravity -10, 0.1 s and 2
    // upward, it gives (-1 + 2) * 0.1 = 0.1.
    const auto fallAlong = [&](Vector3 up) { return (gravity * deltaTime + Vector3::Dot(up, velocity)) * deltaTime; };

    if (moveData.gravityMode == GravityMode::Global) {
        // Negative when moving downhill, where the normal leans the way the runner goes. Taking
        // the lower value below presses the runner down so that it doesn't sail off the slope.
        const float downSlope = -Vector3::Dot({velocity.x, 0, velocity.z}, normal) * deltaTime;
        motion.y = grounded ? std::min(motion.y, downSlope) : fallAlong(Vector3::Up());
    } else if (moveData.gravityMode == GravityMode::LocalToRoad) {
        const Vector3 up = _anchorPose.Up();
        // Drops the height part of the motion, so that the line below alone decides movement along
        // the road's up.
        motion = Vector3::ProjectOnPlane(motion, up);
        motion += grounded ? -normal * (Vector3::Dot(normal, velocity) * deltaTime) : up * fallAlong(up);
    }
}

void MoveModule::UpdateRotation(Transform& runner, Vector2 input, float deltaTime) const {
    const Vector3 direction = LookDirection(input);
    // Without the time check, a paused frame would still turn the runner at once when the lerp
    // amount is 0.
    if (deltaTime == 0 || direction.SqrMagnitude() <= LeastSqrDirection) return;

    Quaternion rotation = Quaternion::LookRotation(direction, _anchorPose.Up());
    if (moveData.rotationLerpAmount != 0) {
        const float share = MathExtensions::CalculateLerpAmount(moveData.rotationLerpAmount, deltaTime);
        rotation = Quaternion::LerpUnclamped(runner.Rotation(), rotation, share);
    }
    runner.SetRotation(rotation);
}

/// Zero leaves the rotation as it is.
Vector3 MoveModule::LookDirection(Vector2 input) const {
    // Input shorter than about 0.03 counts as none. In the two input modes the direction is then
    // zero, and the runner keeps facing the way it last did.
    if (input.SqrMagnitude() <= LeastSqrInput) input = {};
    switch (moveData.rotatoinMode) {
        case RotationUpdateMode::LookForward: return _anchorPose.Forward();
        case RotationUpdateMode::InputDirection: return _anchorPose.rotation * Vector3(input.x, 0, input.y);
        case RotationUpdateMode::InputBySpeed:
            return _anchorPose.rotation * Vector3(input.x * moveData.sideSpeed, 0, input.y * moveData.speed);
        default: return {};
    }
}

Vector3 MoveModule::Heading(const Pose& road) const {
    return upOffsetMode == UpOffsetMode::AllignToRoad ? road.Forward() : GetRootModeForward(road);
}

Vector3 MoveModule::GetRootModeForward(const Pose& road) const {
    return Vector3::ProjectOnPlane(road.Forward(), _roadUpDirection).Normalized();
}

float MoveModule::ToRoadDistance(float distance, const Pose& road) const {
    if (upOffsetMode == UpOffsetMode::AllignToRoad) return distance;
    return GetRootModeStep(GetRootModeForward(road) * distance, road.Forward());
}

}  // namespace Korvel::Runner
