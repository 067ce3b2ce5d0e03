/*
 * Moves an engine camera towards the offset pose of a target that a subclass supplies. The
 * smoothed pose lives in _pose and is written to the camera on update; the camera's own transform
 * is read back only in StatusUpdated. Start takes the main camera unless one was given, and leaves
 * the target to DelayedStart.
 */
#include "components/cameras/gliding_camera_data.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void GlidingCameraData::Describe(Fields<GlidingCameraData>& fields) {
    fields.Base<ACameraComponentData>().Add("activateOnStart", &GlidingCameraData::activateOnStart);
}

void GlidingCameraData::Start(const InitArgs& args) {
    if (!_camera) SetCameraToUpdate(Camera::Main());
    args.player->FixedRoutineManager().DoAction(Bind(this, &GlidingCameraData::DelayedStart));
}

Value GlidingCameraData::HandleInput(ILogicComponent*, int index, const Value&) {
    if (index == GetSelf) return this;
    if (index == SwitchOn || index == SwitchOff) SetActive(index == SwitchOn);
    return {};
}

void GlidingCameraData::SetCameraToUpdate(const Ref<Camera>& camera) {
    if (std::exchange(_camera, camera) != camera) StatusUpdated();
}

void GlidingCameraData::UpdateCamera() {
    _lastTargetPose = CurrentTargetPos();
    if (!_camera) return;
    // A frame in which no time passed skips the step but still writes the pose below.
    if (Time::Delta() > 0) _pose.Approach(CameraTargetPose(), data.moveForce, data.angularMoveForce, Time::Delta());
    _camera->GetTransform().SetPose(_pose.current);
}

void GlidingCameraData::TeleportToTarget() {
    if (!_camera) return;
    // Resting makes both remembered poses equal, so no earlier motion carries over.
    _pose.Rest(CameraTargetPose());
    _camera->GetTransform().SetPose(_pose.current);
}

void GlidingCameraData::StatusUpdated() {
    if (_camera) _pose.Rest(_camera->GetTransform().GetPose());
}

}  // namespace Korvel::Core::Components
