#pragma once

#include "engine/core/math/vector.h"

namespace Korvel {

/// A rotation. Angles are degrees, clockwise when seen from the tip of the axis: 90 about y turns forward to right.
/// The all-zero quaternion, which zeroed data decodes to, acts as the identity.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {}; }

    /// Turns about z, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }

    /// The axis may have any length; a zero one gives the identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);

    /// Points z along `forward`, with y as near to `up` as it can be. A zero `forward` gives the identity, and an `up`
    /// that is zero or parallel to it gives the shortest turn.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

    /// The shortest turn from one direction to another.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Angles in 0..360 that `Euler` turns back into this rotation.
    Vector3 EulerAngles() const;
    Quaternion Inverse() const;
    Quaternion Normalized() const;

    constexpr bool operator==(const Quaternion&) const = default;

    /// `first`, and then this rotation.
    Quaternion operator*(Quaternion first) const;
    Quaternion& operator*=(Quaternion first) { return *this = *this * first; }
    Vector3 operator*(Vector3 vector) const;

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    /// Degrees from 0 to 180.
    static float Angle(Quaternion a, Quaternion b);
    static bool Approximately(Quaternion a, Quaternion b, float degrees = 0.01f) { return Angle(a, b) < degrees; }

    /// Along the shorter arc, at an even rate.
    static Quaternion Slerp(Quaternion from, Quaternion to, float t) {
        return SlerpUnclamped(from, to, Math::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);

    /// Along the shorter arc; cheaper than `Slerp`, and a little faster in the middle than at the ends.
    static Quaternion Lerp(Quaternion from, Quaternion to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }
    static Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);

    static Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);
};

}  // namespace Korvel
