/*
 * Builds, combines and blends rotations, mostly by handing the work to glm through `ToGlm` and
 * `FromGlm`. `AngleAxis` is the base that `Euler` and `FromToRotation` build on, and
 * `LookRotation` falls back to the latter when it finds no side axis. Products read from right to
 * left: the right-hand factor turns first. No state is kept between calls.
 */
#include "engine/core/math/quaternion.h"

#include "engine/core/math/glm_bridge.h"

namespace Korvel {
namespace {

Vector3 AxisPart(Quaternion q) {
    return {q.x, q.y, q.z};
}

/// Degrees from 0 up to, but never at, 360. A rounding error below zero reads as 0.
float ToFullTurn(double radians) {
    const double degrees = glm::degrees(radians);
    // -90 becomes 270. The cut-off is wider than the gap between floats just below 360, about
    // 3e-5; without it, -1e-6 + 360 would round to 360 itself.
    return static_cast<float>(degrees < -1e-4 ? degrees + 360.0 : std::max(0.0, degrees));
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::Up()) * AngleAxis(x, Vector3::Right()) * AngleAxis(z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) return {};
    return FromGlm(glm::angleAxis(degrees * Math::Deg2Rad, ToGlm(unit)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    const Vector3 x = Vector3::Cross(up.Normalized(), z).Normalized();
    // Parallel or zero inputs leave no side axis, and a matrix with a zero column is no rotation.
    if (x == Vector3::Zero()) return FromToRotation(Vector3::Forward(), z);
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(x), ToGlm(Vector3::Cross(z, x)), ToGlm(z)))).Normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const Vector3 axis = Vector3::Cross(from, to).Normalized();
    // Opposite directions have no cross product but an angle of 180, and a half turn about any
    // perpendicular joins them.
    return AngleAxis(Vector3::Angle(from, to), axis == Vector3::Zero() ? Vector3::AnyPerpendicular(from) : axis);
}

Vector3 Quaternion::EulerAngles() const {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(ToGlm(*this))));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ToFullTurn(std::atan2(-forward.y, level));

    // Looking straight up or down, yaw and roll turn about the same line, so the yaw takes all of it.
    if (level < 1e-5) return {pitch, ToFullTurn(std::atan2(-right.z, right.x)), 0.0f};
    return {pitch, ToFullTurn(std::atan2(forward.x, forward.z)), ToFullTurn(std::atan2(right.y, up.y))};
}

Quaternion Quaternion::Inverse() const {
    return FromGlm(glm::conjugate(ToGlm(*this)));
}

Quaternion Quaternion::Normalized() const {
    return FromGlm(glm::normalize(ToGlm(*this)));
}

Quaternion Quaternion::operator*(Quaternion first) const {
    return FromGlm(ToGlm(*this) * ToGlm(first));
}

Vector3 Quaternion::operator*(Vector3 vector) const {
    const Vector3 twist = Vector3::Cross(AxisPart(*this), vector) * 2.0f;
    return vector + twist * w + Vector3::Cross(AxisPart(*this), twist);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    // q and -q are the same rotation, so the sign of w is dropped; otherwise the result could pass
    // 180.
    return 2.0f * std::atan2(AxisPart(turn).Magnitude(), std::abs(turn.w)) * Math::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    return FromGlm(glm::normalize(glm::slerp(ToGlm(from), ToGlm(to), t)));
}

Quaternion Quaternion::LerpUnclamped(Quaternion from, Quaternion to, float t) {
    const glm::quat end = Dot(from, to) < 0.0f ? -ToGlm(to) : ToGlm(to);
    return FromGlm(glm::normalize(ToGlm(from) * (1.0f - t) + end * t));
}

Quaternion Quaternion::RotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
    const float angle = Angle(current, target);
    // Testing for 0 first avoids dividing by it when `maxDegrees` is negative. With 90 degrees to
    // go and a limit of 30, t is 1/3.
    return angle == 0.0f || angle <= maxDegrees ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

}  // namespace Korvel
