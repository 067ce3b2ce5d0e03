#pragma once

#include "engine/core/math/pose.h"

namespace Korvel::Core::Components {

/// A camera's smoothed pose, and the one of the frame before.
struct GlidingPose {
    /// Stands at `pose`, with no memory of how it got there.
    void Rest(const Pose& pose) { old = current = pose; }
    void MoveTo(const Pose& pose);
    /// One step of `CameraApproach`; `deltaTime` must be above 0.
    void Approach(const Pose& goal, Vector3 moveForce, float angularMoveForce, float deltaTime);

    Pose current;
    Pose old;
};

}  // namespace Korvel::Core::Components
