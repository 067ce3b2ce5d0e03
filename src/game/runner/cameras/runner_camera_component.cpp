/*
 * Follows a runner with the framing that the component was placed with. Setting a target starts a
 * frame routine, which waits until the runner is running, fixes the offset between camera and
 * runner once, and then eases the camera towards the runner's pose with that offset. The last two
 * camera poses are kept, as the easing needs both. Clearing the target stops the routine and
 * leaves the camera where it is.
 */
#include "game/runner/cameras/runner_camera_component.h"

#include "components/cameras/camera_component_data.h"
#include "engine/core/time.h"
#include "engine/physics3d/rigid_body.h"
#include "engine/render/camera.h"
#include "foundation/physics/physics_extensions.h"
#include "foundation/utilities/camera_approach.h"
#include "foundation/utilities/pose_extensions.h"
#include "game/runner/cameras/runner_framing.h"
#include "level/player/level_player.h"

namespace Korvel::Runner {

void RunnerCameraData::Describe(Fields<RunnerCameraData>& fields) {
    fields.Base<BaseComponent>()
        .Add("moveForce", &RunnerCameraData::moveForce)
        .Add("angularMoveForce", &RunnerCameraData::angularMoveForce)
        .Add("sideMoveRate", &RunnerCameraData::sideMoveRate)
        .Add("upMoveRate", &RunnerCameraData::upMoveRate)
        .Add("connections", &RunnerCameraData::_connections)
        .Add("rotation", &RunnerCameraData::rotation)
        .Add("updateMainCamera", &RunnerCameraData::updateMainCamera);
}

void RunnerCameraData::Start(const InitArgs& args) {
    _player = args.player;
    _player->FixedRoutineManager().DoAction(Bind(this, &RunnerCameraData::DelayedStart));

    const Pose placed{position, rotation};
    if (updateMainCamera) {
        _camera = Camera::Main();
        _currentCameraPose = _camera ? _camera->GetTransform().GetPose() : placed;
    }
    // The first follow offset is measured from this pose, so the component's placement in the
    // level sets the view.
    _oldPose = placed;

    // Nothing moves it; it stays for whatever wants a body at the camera's target.
    SceneObject& target = SceneObject::Create("camera target", args.parentTr);
    _cameraTarget = target.AddComponent<RigidBody>();
    _cameraTarget->SetKinematic(true);
}

Value RunnerCameraData::HandleInput(ILogicComponent*, int index, const Value&) {
    return index == GetSelf ? Value(this) : Value();
}

void RunnerCameraData::DelayedStart() {
    if (const Ref<IRunner> runner = FindRunner(Fire(AskForTarget))) SetTarget(runner, true);
}

void RunnerCameraData::SetTarget(const Ref<IRunner>& character, bool goTargetImmediately) {
    _goTargetImmediately = goTargetImmediately;
    _target.SetCharacter(character);
    // The character is stored before the routine starts, because `UpdateCamera` stops itself when
    // it finds none.
    character ? _updateRoutines.EnsureStart(*this) : _updateRoutines.Stop();
}

void RunnerCameraData::UpdateCamera() {
    if (!_target.HasCharacter()) return _updateRoutines.Stop();
    Pose target;
    if (!_target.TryGetTargetPose(*this, target)) return;

    // The offset is applied in the target's space, so the camera swings around as the target
    // turns.
    const Pose desired = target * _followOffset;
    const float deltaTime = Time::Delta();
    Pose pose = _currentCameraPose;
    // Reading the flag clears it, so the camera jumps on one frame and eases after that. The flag
    // waits while the runner isn't running yet.
    if (std::exchange(_goTargetImmediately, false)) {
        pose = desired;
    } else if (deltaTime > 0) {
        pose = {
            CameraApproach(desired.position, pose.position, Vector3::One() * moveForce, _oldPose.position, deltaTime),
            Core::Components::ACameraComponentData::ApproachRotation(desired.rotation, pose.rotation, angularMoveForce,
                                                                     _oldPose.rotation, deltaTime)};
    }
    // Shifts the history by one: with old A, current B and new C, it becomes old B and current C.
    _oldPose = std::exchange(_currentCameraPose, pose);
    MoveCamera(pose);
}

Pose RunnerCameraData::Interpolate(const Pose& pose, Vector3 velocity, Vector3 angularVelocity) {
    // Zero or negative while the interpolation is at most 1: 0.25 with a step of 0.02 gives -0.015
    // seconds, which takes the pose back along its velocities.
    const float back = (_interpolation.Update() - 1) * Time::FixedDelta();
    Quaternion turned = pose.rotation;
    PhysicsExtensions::ApplyAngularVelocity(turned, back, angularVelocity);
    return {pose.position + velocity * back, turned};
}

void RunnerCameraData::MoveCamera(const Pose& pose) const {
    if (_camera) _camera->GetTransform().SetPose(pose);
}

void RunnerCameraData::Target::SetCharacter(const Ref<IRunner>& character) {
    // Another runner needs an offset of its own; setting the same one again keeps the present
    // offset.
    if (std::exchange(_character, character) != character) _isReady = false;
}

bool RunnerCameraData::Target::TryGetTargetPose(RunnerCameraData& data, Pose& pose) {
    if (!_isReady) {
        // Checked only until the offset is fixed. A runner that stops later is still followed.
        if (!_character || !_character->IsRunning()) return false;
        _isReady = true;
        // Seen from the target, so that target and offset together give `_oldPose` again on this
        // frame. A camera at z 4 behind a target at z 10 gets -6, and is drawn to z 19 once the
        // target is at 25, if nothing turns.
        data._followOffset = PoseExtensions::GetInverseTransformedBy(data._oldPose, GetTargetPose(data));
        data.MoveCamera(data._oldPose);
    }
    pose = GetTargetPose(data);
    return true;
}

Pose RunnerCameraData::Target::GetTargetPose(const RunnerCameraData& data) const {
    return FollowedPose(*_character, _character->AnchorPose(), data.sideMoveRate, data.upMoveRate);
}

void RunnerCameraData::UpdateRoutines::EnsureStart(RunnerCameraData& data) {
    // A second routine would move the camera twice a frame.
    if (_update.IsFinished()) {
        _update = data._player->GetRoutineManager().DoRoutine(Bind(&data, &RunnerCameraData::UpdateCamera));
    }
}

}  // namespace Korvel::Runner
