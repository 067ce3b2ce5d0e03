#pragma once

#include "engine/core/math/vector.h"

namespace Korvel {

/// One step of a body that brakes at `amount` units per second squared so as to stop on the target, which it never
/// passes. A negative amount arrives at once. `dt` must be above 0; `oldPos` only affects the rounding.
float CameraApproach(float target, float currentPos, float amount, float oldPos, float dt);

/// The same, on each axis by itself.
Vector3 CameraApproach(Vector3 target, Vector3 currentPos, Vector3 amount, Vector3 oldPos, float dt);

}  // namespace Korvel
