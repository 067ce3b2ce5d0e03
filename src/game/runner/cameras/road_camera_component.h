#pragma once

#include "components/cameras/gliding_camera_data.h"
#include "game/runner/runner_view.h"

namespace Korvel::Runner {

/// One of a level's switchable cameras: follows a runner at `data.offset`, turning with the road but staying level.
class RoadCameraData final : public Core::Components::GlidingCameraData {
public:
    static void Describe(Fields<RoadCameraData>& fields);

    void SetTarget(const Ref<IRunner>& runner);
    /// Follows a fixed pose, until it is given a runner again.
    void SetTarget(const Pose& pose);
    Pose CurrentTargetPos() const override { return _target ? CalculateRunnerPose() : _lastTargetPose; }

    float sideMoveRate = 0.3f;  ///< The share of the runner's side offset that it follows.
    float upMoveRate = 0.2f;

private:
    void DelayedStart(bool complete) override;
    Pose CalculateRunnerPose() const;

    Ref<IRunner> _target;
};

struct RoadCameraComponent final : Core::ComponentDefinitionOf<RoadCameraData> {
    using IRunner = Runner::IRunner;
};

}  // namespace Korvel::Runner
