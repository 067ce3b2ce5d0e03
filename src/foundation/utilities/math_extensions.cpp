/*
 * Wraps angles, adapts blend factors to the frame time and compares floats within a margin.
 */
#include "foundation/utilities/math_extensions.h"

namespace Korvel::MathExtensions {

float DeltaDegree(float degree) {
    return Math::DeltaAngle(0.0f, degree);
}

float DeltaRadian(float angle) {
    const float wrapped = Math::Repeat(angle, 2.0f * Math::Pi);
    // The upper half turn moves down by a full one, so 1.5 Pi becomes -0.5 Pi.
    return wrapped > Math::Pi ? wrapped - 2.0f * Math::Pi : wrapped;
}

float CalculateLerpAmount(float targetRateFor60Fps, float deltaTime) {
    // The share left over compounds per 60th of a second: a rate of 0.1 over 1/30 s leaves 0.9 *
    // 0.9 and gives 0.19.
    return 1.0f - std::pow(1.0f - targetRateFor60Fps, deltaTime * 60.0f);
}

bool ApproximatelyClose(float a, float b) {
    return std::abs(a - b) < Epsilon;
}

bool ApproximatelyClose(Vector3 a, Vector3 b) {
    return ApproximatelyClose(a.x, b.x) && ApproximatelyClose(a.y, b.y) && ApproximatelyClose(a.z, b.z);
}

}  // namespace Korvel::MathExtensions
