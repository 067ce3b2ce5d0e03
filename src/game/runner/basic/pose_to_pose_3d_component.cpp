/*
 * Asks for its target in a delayed step, then starts a frame routine, at once or after the start
 * menu. The routine moves the target towards the current pose and goes on to the next when it
 * arrives. `_animationStarted` gates the movement alone, so the routine keeps running through a
 * pause and after the last pose.
 */
#include "game/runner/basic/pose_to_pose_3d_component.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "frame/screens/level_start_menu.h"
#include "level/player/level_player.h"

namespace Korvel::Sindrow {
namespace {

/// Nearer than this on every axis counts as there.
constexpr float Arrived = 0.0001f;

bool IsAt(Vector3 position, Vector3 goal) {
    const Vector3 gap = position - goal;
    return std::abs(gap.x) < Arrived && std::abs(gap.y) < Arrived && std::abs(gap.z) < Arrived;
}

}  // namespace

void PoseToPose3DData::Describe(Fields<PoseToPose3DData>& fields) {
    fields.Base<BaseComponent>()
        .Add("moveType", &PoseToPose3DData::moveType)
        .Add("poses", &PoseToPose3DData::poses)
        .Add("waitForLevelStart", &PoseToPose3DData::waitForLevelStart)
        .Add("moveSpeed", &PoseToPose3DData::moveSpeed)
        .Add("rotateSpeed", &PoseToPose3DData::rotateSpeed)
        .Add("loop", &PoseToPose3DData::loop)
        .Add("startOnAwake", &PoseToPose3DData::startOnAwake)
        .Add("lookAtTargetPose", &PoseToPose3DData::lookAtTargetPose)
        .Add("connections", &PoseToPose3DData::_connections);
}

void PoseToPose3DData::Start(const InitArgs& args) {
    args.player->GetRoutineManager().DoAction(Bind(this, &PoseToPose3DData::LateStart));
    // Set apart from the routine, so a pause or resume that arrives before the level starts still
    // counts.
    if (startOnAwake) _animationStarted = true;
}

void PoseToPose3DData::LateStart(bool complete) {
    if (!complete) return;
    _target = Fire(AskForTarget).AsRef<Transform>();
    // Read once, before any movement, so that target-based offsets don't add up from pose to pose.
    if (_target) _basePos = _target->Position();
    if (waitForLevelStart) {
        HyperCasualSetup::UI::LevelStartMenu::OpenMenu(*GetLevelPlayer(), 0,
                                                       Bind(this, &PoseToPose3DData::OnLevelStarted));
    } else {
        OnLevelStarted();
    }
}

void PoseToPose3DData::OnLevelStarted() {
    GetLevelPlayer()->GetRoutineManager().DoRoutine(Bind(this, &PoseToPose3DData::NUpdate));
}

void PoseToPose3DData::NUpdate() {
    if (!_animationStarted || !_target || poses.empty()) return;
    const Pose& pose = poses.at(_currentPose);
    const Vector3 goal = Goal(pose);
    const float deltaTime = Time::Delta();

    // Never overshoots: at speed 5 a frame of 0.02 seconds covers at most 0.1, and the last step
    // lands on the goal.
    const Vector3 position = Vector3::MoveTowards(_target->Position(), goal, deltaTime * moveSpeed);
    _target->SetPosition(position);
    if (lookAtTargetPose) {
        const Vector3 forward = Vector3::MoveTowards(_target->Forward(), goal - position, deltaTime * rotateSpeed);
        _target->SetRotation(Quaternion::LookRotation(forward, Vector3::Up()));
    } else {
        _target->SetRotation(Quaternion::RotateTowards(_target->Rotation(), pose.rotation, deltaTime * rotateSpeed));
    }

    // Only the position decides. A turn that isn't finished by then is dropped for the next
    // pose's.
    if (!IsAt(position, goal)) return;
    if (++_currentPose < std::ssize(poses)) return;
    // Goes back to the first pose even without `loop`, so a later resume walks the whole list
    // again. With three poses the index goes 0, 1, 2, 0.
    _currentPose = 0;
    _animationStarted = loop;
}

Value PoseToPose3DData::HandleInput(ILogicComponent*, int index, const Value&) {
    if (index == Resume) _animationStarted = true;
    // `_currentPose` is kept, so a resume carries on towards the same pose.
    if (index == Pause) _animationStarted = false;
    return {};
}

// An offset of z 3 gives z 13 for a target that stood at z 10. `ComponentBased` adds it to this
// component's own position instead.
Vector3 PoseToPose3DData::Goal(const Pose& pose) const {
    switch (moveType) {
        case MoveType::WorldPose: return pose.position;
        case MoveType::ComponentBased: return position + pose.position;
        default: return _basePos + pose.position;
    }
}

}  // namespace Korvel::Sindrow
