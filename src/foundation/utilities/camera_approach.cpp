/*
 * Moves a position by the speed from which it can still brake in the distance left, capped at the
 * speed that lands on the target within this step. The vector form runs the same step per axis.
 */
#include "foundation/utilities/camera_approach.h"

namespace Korvel {

float CameraApproach(float target, float currentPos, float amount, float oldPos, float dt) {
    const float direction = Math::Sign(target - currentPos);
    const float distance = std::abs(target - currentPos);
    // With distance 8, amount 4 and dt 0.1, braking allows a speed of 8 and the cap is 80, so the
    // step covers 0.8.
    const float wantedSpeed = std::fmin(std::sqrt(2.0f * distance * amount), distance / dt);  // fmin skips a NaN.
    const float oldSpeed = direction * (currentPos - oldPos) / dt;
    const float acceleration = (wantedSpeed - oldSpeed) * (1.0f / dt);
    return currentPos + direction * (oldSpeed + acceleration * dt) * dt;
}

Vector3 CameraApproach(Vector3 target, Vector3 currentPos, Vector3 amount, Vector3 oldPos, float dt) {
    const auto along = [&](int axis) {
        return CameraApproach(target[axis], currentPos[axis], amount[axis], oldPos[axis], dt);
    };
    return {along(0), along(1), along(2)};
}

}  // namespace Korvel
