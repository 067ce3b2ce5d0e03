/*
 * Wraps and blends plain numbers and angles: `PingPong` and the angle functions rest on `Repeat`,
 * and `SmoothDamp` runs the `Vector3` spring along x.
 */
#include "engine/core/math/scalar.h"

#include <algorithm>

#include "engine/core/math/vector.h"

namespace Korvel::Math {

float Repeat(float value, float length) {
    if (length == 0.0f) return 0.0f;
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // With a length of 5, the value 7 lies 2 past the turning point and gives 3.
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

float LerpAngle(float from, float to, float t) {
    // The result isn't wrapped: going from 350 to 10 at t = 1 gives 370.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    Vector3 alongX(velocity, 0, 0);
    const float next = Vector3::SmoothDamp({current, 0, 0}, {target, 0, 0}, alongX, smoothTime, maxSpeed, deltaTime).x;
    velocity = alongX.x;
    return next;
}

bool Approximately(float a, float b) {
    return a == b || std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

}  // namespace Korvel::Math
