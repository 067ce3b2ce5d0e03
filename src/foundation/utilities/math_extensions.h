#pragma once

#include "engine/core/math/vector.h"

namespace Korvel::MathExtensions {

inline constexpr float Epsilon = 0.0001f;

/// The same direction as an angle above -180 and up to 180.
float DeltaDegree(float degree);
float DeltaRadian(float angle);

/// The blend factor for a frame of any length that converges as fast as `targetRateFor60Fps` does at 60 frames a
/// second.
float CalculateLerpAmount(float targetRateFor60Fps, float deltaTime);

/// Less than `Epsilon` apart, on every axis.
bool ApproximatelyClose(float a, float b);
bool ApproximatelyClose(Vector3 a, Vector3 b);

constexpr bool LayerMaskContains(int layerMask, int objectLayer) {
    return (layerMask >> (objectLayer & 31) & 1) != 0;
}

}  // namespace Korvel::MathExtensions
