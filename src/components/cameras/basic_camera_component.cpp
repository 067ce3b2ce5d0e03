#include "components/cameras/basic_camera_component.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "foundation/utilities/camera_approach.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void BasicCameraData::Describe(Fields<BasicCameraData>& fields) {
    fields.Base<ACameraComponentData>().Add("activateOnStart", &BasicCameraData::activateOnStart);
}

void BasicCameraData::Start(const InitArgs& args) {
    if (!_camera) SetCameraToUpdate(Camera::Main());
    _lastTargetPose = {position, rotation};
    args.player->FixedRoutineManager().DoAction(Bind(this, &BasicCameraData::DelayedStart));
}

Value BasicCameraData::HandleInput(ILogicComponent*, int index, const Value&) {
    if (index == GetSelf) return this;
    if (index == SwitchOn || index == SwitchOff) SetActive(index == SwitchOn);
    return {};
}

void BasicCameraData::SetCameraToUpdate(const Ref<Camera>& camera) {
    if (std::exchange(_camera, camera) != camera) StatusUpdated();
}

void BasicCameraData::UpdateCamera() {
    if (_target) _lastTargetPose = _target->GetPose();
    if (!_camera) return;
    if (Time::Delta() > 0) _oldPose = std::exchange(_currentPose, Approach(CameraTargetPose(), Time::Delta()));
    _camera->GetTransform().SetPose(_currentPose);
}

void BasicCameraData::TeleportToTarget() {
    if (!_camera) return;
    _oldPose = _currentPose = CameraTargetPose();
    _camera->GetTransform().SetPose(_currentPose);
}

void BasicCameraData::StatusUpdated() {
    if (_camera) _oldPose = _currentPose = _camera->GetTransform().GetPose();
}

void BasicCameraData::SetTarget(const Ref<Transform>& target, bool activate) {
    _target = target;
    if (activate) SetActive(true);
}

void BasicCameraData::SetTarget(const Pose& pose, bool activate) {
    _lastTargetPose = pose;
    SetTarget(nullptr, activate);
}

void BasicCameraData::Activate(bool teleportCamera) {
    SetActive(true);
    if (teleportCamera) TeleportToTarget();
}

Pose BasicCameraData::CameraTargetPose() const {
    return {_lastTargetPose.position + _lastTargetPose.rotation * data.offset.position,
            _lastTargetPose.rotation * data.offset.rotation};
}

void BasicCameraData::DelayedStart() {
    if (!_target) _target = Fire(AskForTarget).AsRef<Transform>();
    if (activateOnStart) SetActive(true);
}

Pose BasicCameraData::Approach(const Pose& goal, float deltaTime) const {
    return {
        CameraApproach(goal.position, _currentPose.position, data.moveForce, _oldPose.position, deltaTime),
        ApproachRotation(goal.rotation, _currentPose.rotation, data.angularMoveForce, _oldPose.rotation, deltaTime)};
}

}  // namespace Korvel::Core::Components
