/*
 * Picks the pose that the inherited gliding heads for: a followed transform's while there is one,
 * otherwise the last known pose, which begins as the component's own placement.
 */
#include "components/cameras/basic_camera_component.h"

#include "engine/scene/transform.h"

namespace Korvel::Core::Components {

void BasicCameraData::Start(const InitArgs& args) {
    GlidingCameraData::Start(args);
    _lastTargetPose = {position, rotation};
}

void BasicCameraData::SetTarget(const Ref<Transform>& target, bool activate) {
    _target = target;
    if (activate) SetActive(true);
}

void BasicCameraData::SetTarget(const Pose& pose, bool activate) {
    _lastTargetPose = pose;
    // Dropping the transform makes CurrentTargetPos fall back on the pose just stored.
    SetTarget(nullptr, activate);
}

void BasicCameraData::Activate(bool teleportCamera) {
    SetActive(true);
    if (teleportCamera) TeleportToTarget();
}

Pose BasicCameraData::CurrentTargetPos() const {
    return _target ? _target->GetPose() : _lastTargetPose;
}

void BasicCameraData::DelayedStart(bool) {
    // A target set before this step is kept, and the output isn't asked.
    if (!_target) _target = Fire(AskForTarget).AsRef<Transform>();
    if (activateOnStart) SetActive(true);
}

}  // namespace Korvel::Core::Components
