/*
 * Advances a camera's pose while keeping the one before it, which the next smoothing step takes as
 * its previous value.
 */
#include "components/cameras/gliding_pose.h"

#include "components/cameras/camera_component_data.h"
#include "foundation/utilities/camera_approach.h"

namespace Korvel::Core::Components {

void GlidingPose::MoveTo(const Pose& pose) {
    // With old 2 and current 3, a move to 5 leaves old 3 and current 5.
    old = std::exchange(current, pose);
}

void GlidingPose::Approach(const Pose& goal, Vector3 moveForce, float angularMoveForce, float deltaTime) {
    MoveTo({CameraApproach(goal.position, current.position, moveForce, old.position, deltaTime),
            ACameraComponentData::ApproachRotation(goal.rotation, current.rotation, angularMoveForce, old.rotation,
                                                   deltaTime)});
}

}  // namespace Korvel::Core::Components
