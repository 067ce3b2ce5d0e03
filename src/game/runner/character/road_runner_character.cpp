/*
 * Runs a character along a road by moving an anchor on the road and pulling the body towards it.
 * Setting the tracker picks the body, resets both modules and registers the move routine with the
 * scheduler that suits the body. Each move first advances the anchor, then measures the body's
 * side offset against it, applies side input and finally asks the body to move and turn. The jump
 * module works from the same anchor and side offset, but turns its height curve into a position
 * for its caller.
 */
#include "game/runner/character/road_runner_character.h"

#include "engine/physics3d/character_capsule.h"
#include "engine/physics3d/physics3d.h"
#include "game/runner/character/character_body.h"
#include "geometry/paths/axis.h"
#include "level/player/level_player.h"

namespace Korvel::Runner {
namespace {

/// Below this share of its top speed, the character keeps its rotation.
constexpr float LeastTurningSpeed = 0.05f;

}  // namespace

void RoadRunnerMoveModule::Describe(Fields<RoadRunnerMoveModule>& fields) {
    fields.Add("speed", &RoadRunnerMoveModule::speed)
        .Add("sideSpeed", &RoadRunnerMoveModule::sideSpeed)
        .Add("maxSideLimit", &RoadRunnerMoveModule::maxSideLimit)
        .Add("maxForce", &RoadRunnerMoveModule::maxForce)
        .Add("maxTorque", &RoadRunnerMoveModule::maxTorque)
        .Add("turnPercentage", &RoadRunnerMoveModule::turnPercentage)
        .Add("rotateAccordingToGround", &RoadRunnerMoveModule::rotateAccordingToGround)
        .Add("dontStuck", &RoadRunnerMoveModule::dontStuck)
        .Add("rotationUpdateMode", &RoadRunnerMoveModule::rotationUpdateMode);
}

void RoadRunnerMoveModule::Init(const Pose& localPose, const RoadTracker& tracker) {
    _pose = tracker.Current();
    SideOffset = localPose.position.x;
}

void RoadRunnerMoveModule::UpdatePosition(RoadTracker& tracker, Vector2 input, IRoadRunnerBody& body, float deltaTime) {
    Vector3 position = body.Position();
    if (input.y > 0) {
        float step = input.y * speed * deltaTime;
        const float lead = Vector3::Dot(position - _pose.position, _pose.Forward());
        // A lagging body shortens the anchor's step, so the anchor can't run away from a blocked
        // character. At speed 12 and full input, 0.02 seconds give 0.24; a lag of 0.1 leaves 0.14,
        // and a lag of 0.3 stops the anchor.
        if (!dontStuck && lead < 0) step += lead;
        if (step > 0) {
            tracker.MoveForwardSmallAmount(step);
            _pose = tracker.Current();
        }
    }

    Axis axes;
    axes.forward = _pose.Forward();
    axes.up = _pose.Up();
    axes.right = _pose.Right();
    // The offset is measured anew from the body, after the anchor has moved, so a sideways knock
    // becomes the starting point for the input.
    SideOffset = Vector3::Dot(position - _pose.position, axes.right);
    ClampSides(body, axes.right, position);
    SideOffset = Math::Clamp(SideOffset + input.x * sideSpeed * deltaTime, -maxSideLimit, maxSideLimit);
    body.MoveTo(_pose.position + axes.right * SideOffset, maxForce);

    if (rotationUpdateMode == RoadRunnerRotationMode::Update) {
        Quaternion rotation;
        TryCalculateLookRotation(body, axes, rotation);
        body.RotateTo(rotation, maxTorque);
    }
}

void RoadRunnerMoveModule::ClampSides(IRoadRunnerBody& body, Vector3 right, Vector3& position) {
    if (std::abs(SideOffset) <= maxSideLimit) return;
    // The limit takes the sign of the offset: with a limit of 2 and an offset of -2.5, `over` is
    // -0.5 and the body shifts 0.5 to the right.
    const float limit = std::copysign(maxSideLimit, SideOffset);
    const float over = SideOffset - limit;
    SideOffset = limit;
    position -= right * over;
    body.SetPosition(position);

    const Vector3 velocity = body.Velocity();
    const float outwards = Vector3::Dot(velocity, right);
    // The product is positive only when the speed points to the side that the body is on, so speed
    // back towards the middle survives.
    if (outwards * limit > 0) body.SetVelocity(velocity - right * outwards);
}

bool RoadRunnerMoveModule::TryCalculateLookRotation(const IRoadRunnerBody& body, const Axis& axes,
                                                    Quaternion& rotation) const {
    const Vector3 velocity = body.Velocity();
    Vector3 direction = axes.right * (Vector3::Dot(velocity, axes.right) * turnPercentage) +
                        axes.forward * Vector3::Dot(velocity, axes.forward);
    if (rotateAccordingToGround && body.OnGround()) direction = Vector3::ProjectOnPlane(direction, body.GroundNormal());
    // At a speed of 12 the threshold is 0.6. Below it the direction is too short to give a steady
    // facing, and a zero direction gives none.
    const float least = speed * LeastTurningSpeed;
    rotation =
        direction.SqrMagnitude() <= least * least ? body.Rotation() : Quaternion::LookRotation(direction, axes.up);
    return true;
}

void RoadRunnerJumpModule::Describe(Fields<RoadRunnerJumpModule>& fields) {
    fields.Add("jumpCurve", &RoadRunnerJumpModule::jumpCurve)
        .Add("maxJumpHeight", &RoadRunnerJumpModule::maxJumpHeight)
        .Add("UpOffset", &RoadRunnerJumpModule::UpOffset)
        .Add("jumpEndSpeedMultiplayer", &RoadRunnerJumpModule::jumpEndSpeedMultiplayer)
        .Add("variableJumpHeight", &RoadRunnerJumpModule::variableJumpHeight);
}

void RoadRunnerJumpModule::Update(const RoadRunnerCharacter& runner, Vector3& position, float deltaTime) {
    const Pose& anchor = runner.AnchorPose();
    UpOffset = Vector3::Dot(position - anchor.position, anchor.Up());
    const bool jumpHeld = runner.input.Jump.Value();
    if (runner.OnGround()) {
        _verticalVelocity = 0;
        _lastGroundUpOffset = UpOffset;
        // The ground can still be in reach just after take-off, and restarting the clock then
        // would hold the jump at the start of its curve.
        if (jumpHeld && !GroundDisabled()) _jumpTime = Time::FixedNow();
    } else {
        _verticalVelocity += Physics3D::Gravity().y * deltaTime;
    }
    // This comes after the ground and gravity step because a running jump replaces the vertical
    // speed that they set.
    HandleJump(jumpHeld, deltaTime);
    position = anchor.position + anchor.Right() * runner.SideOffset() + anchor.Up() * UpOffset +
               anchor.Up() * (_verticalVelocity * deltaTime);
}

void RoadRunnerJumpModule::HandleJump(bool jumpInput, float deltaTime) {
    if (deltaTime <= 0) return;
    // Without a jump the start time is minus infinity, so the elapsed time is infinite and fails
    // the length test below.
    const float time = Time::FixedNow() - _jumpTime;
    const float length = CurveTime();
    if (time < length && (jumpInput || !variableJumpHeight)) {
        // This speed lands exactly on the curve's height after one step. From ground offset 0, a
        // curve value of 0.5 and a full height of 2 aim at 1; from 0.9, in 0.02 seconds, that
        // takes a speed of 5.
        _verticalVelocity = (_lastGroundUpOffset + jumpCurve.Evaluate(time) * maxJumpHeight - UpOffset) / deltaTime;
        _jumping = true;
    } else if (std::exchange(_jumping, false)) {
        // This runs once, as the jump ends. The curve's slope over its last step becomes the
        // leaving speed, scaled by the multiplier, and gravity takes over from there.
        const float end = std::min(time, length);
        _verticalVelocity = (jumpCurve.Evaluate(end) - jumpCurve.Evaluate(end - deltaTime)) * jumpEndSpeedMultiplayer *
                            maxJumpHeight / deltaTime;
        // Clearing the start time keeps a second press in the air from resuming the curve partway.
        _jumpTime = -Math::Infinity;
    }
}

float RoadRunnerJumpModule::CurveTime() {
    if (!jumpCurve.IsValid() || jumpCurve.Keys().empty()) return 0;
    jumpCurve.EnsureInit();
    return jumpCurve.TotalTime();
}

void RoadRunnerCharacter::Describe(Fields<RoadRunnerCharacter>& fields) {
    fields.Add("moveModule", &RoadRunnerCharacter::moveModule).Add("jumpModule", &RoadRunnerCharacter::jumpModule);
}

void RoadRunnerCharacter::FindBody() {
    if (_body) return;
    // The rigid body wins when the object has both kinds, and a body set earlier is kept.
    if (const auto body = GetComponent<Character3D::CharacterBody>()) {
        _body = std::make_shared<CharacterBodyWrapper>(body);
    } else if (const auto controller = GetComponent<CharacterCapsule>()) {
        _body = std::make_shared<CharacterControllerWrapper>(controller);
    }
}

void RoadRunnerCharacter::SetTracker(Core::LevelPlayer& player, const RoadTracker& tracker, const Pose& localOffset) {
    _player = player;
    FindBody();
    _roadTracker = tracker;
    moveModule.Init(localOffset, tracker);
    jumpModule.Init();
    // No routine is registered without a body, which is why the move routine can use it unchecked.
    if (!_body) return;
    RoutineManager& routines = _body->RequiredFixedUpdate() ? player.FixedRoutineManager() : player.GetRoutineManager();
    routines.DoRoutine(Bind(this, &RoadRunnerCharacter::MoveUpdate));
}

void RoadRunnerCharacter::MoveUpdate() {
    if (!Enabled()) return;
    moveModule.UpdatePosition(_roadTracker, input.MoveInput, *_body, Time::Delta());
    input.Consumed();
}

}  // namespace Korvel::Runner
