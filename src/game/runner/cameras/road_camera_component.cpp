/*
 * Supplies the pose that the gliding camera follows, from a runner's anchor on the road or from a
 * fixed pose.
 */
#include "game/runner/cameras/road_camera_component.h"

#include "game/runner/cameras/runner_framing.h"

namespace Korvel::Runner {

void RoadCameraData::Describe(Fields<RoadCameraData>& fields) {
    fields.Base<GlidingCameraData>()
        .Add("sideMoveRate", &RoadCameraData::sideMoveRate)
        .Add("upMoveRate", &RoadCameraData::upMoveRate);
}

void RoadCameraData::SetTarget(const Ref<IRunner>& runner) {
    _target = runner;
    // Must come after `_target` is set, because `CurrentTargetPos` reads it.
    _lastTargetPose = CurrentTargetPos();
}

void RoadCameraData::SetTarget(const Pose& pose) {
    _target = nullptr;
    _lastTargetPose = pose;
}

void RoadCameraData::DelayedStart(bool complete) {
    // A runner that was set before this step is kept, and nothing is asked for.
    if (!complete || _target) return;
    SetTarget(FindRunner(Fire(AskForTarget)));
    if (!_target || !activateOnStart) return;
    SetActive(true);
    // Starts at the runner instead of gliding there from elsewhere.
    TeleportToTarget();
}

Pose RoadCameraData::CalculateRunnerPose() const {
    const Pose anchor = _target->AnchorPose();
    return FollowedPose(*_target, {anchor.position, FlattenRotation(anchor.rotation)}, sideMoveRate, upMoveRate);
}

}  // namespace Korvel::Runner
