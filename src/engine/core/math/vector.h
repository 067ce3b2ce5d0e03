/*
 * Defines the float vectors and the whole-number grid vectors, small values that are passed by
 * copy. Componentwise arithmetic is inline and constexpr, and the compound operators are built on
 * the binary ones. Lengths and distances all come from `Dot`, and each clamped blend limits t and
 * calls its unclamped twin. Conversions that add a component or go from int to float are explicit,
 * while accessors such as `XY` drop components. Going from float to int needs a named rounding,
 * which passes through the saturating functions of `Math`.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math/scalar.h"

namespace Korvel {

/// A point or direction in a plane. Comparison is exact; see `Approximately`.
struct Vector2 {
    // These initialisers are what `Zero()` relies on when it returns `{}`.
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    // Takes both components or none: `{1}` doesn't compile. Nor does a brace list of int
    // variables, which would be a narrowing conversion; cast them first.
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }

    /// Throws `std::out_of_range` for an axis that the vector doesn't have.
    float& operator[](int axis);
    // Returns a copy, so that a const vector can be read by axis but not written.
    float operator[](int axis) const;

    // Also provides `!=`. As with plain floats, -0 equals 0, and a vector holding a NaN is unequal
    // even to itself.
    constexpr bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    // Componentwise, not a dot product: (2, 3) * (4, 5) is (8, 15). `Rect::PointAt` uses it to
    // scale a size by a fraction.
    constexpr Vector2 operator*(Vector2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vector2 operator/(Vector2 other) const { return {x / other.x, y / other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor isn't tested. (1, 0) / 0 gives infinity and NaN, so check first where a zero can
    // occur, as `Normalized` does with the length.
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    // Lets the number stand on the left as well, with the same result.
    friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    // The factor is a copy and the product is finished before it is assigned, so `v *= v.x` turns
    // (2, 3) into (4, 6). Taking a reference and writing field by field would scale y by the new
    // x.
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }

    // Enough for comparing lengths without a root, as long as the other side is squared too: (3,
    // 4) gives 25, to be held against a limit of 5 * 5.
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    /// The same direction at length 1, or zero for a vector too short to have a direction.
    Vector2 Normalized() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Each axis is chosen by itself, so the result may be neither input: (1, 4) and (3, 2) give
    // (1, 2). `Rect::Intersection` depends on this to find a corner.
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
    // Beyond 0..1 it carries on along the line: from 0 to 10, t = 1.5 gives 15. Rounding may leave
    // it slightly off `to` at t = 1; `MoveTowards` is the one that lands exactly.
    static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // The tolerance is a distance, whatever the size of the vectors, unlike the relative one in
    // `Math::Approximately`. The comparison is strict, so a tolerance of 0 rejects even equal
    // vectors.
    static bool Approximately(Vector2 a, Vector2 b, float tolerance = 1e-5f) { return Distance(a, b) < tolerance; }

    /// Steps by at most `maxDistance`, and lands exactly on the target.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    // Leaves a vector within the limit untouched and shortens a longer one without turning it: (6,
    // 8) limited to 5 becomes (3, 4).
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    // The normal must have length 1, or the result changes length. It may point to either side:
    // (1, -1) becomes (1, 1) for both (0, 1) and (0, -1).
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        return direction - normal * (2.0f * Dot(direction, normal));
    }

    /// See `Math::SmoothDamp`.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);

    /// Degrees from 0 to 180; 0 if either is zero.
    static float Angle(Vector2 from, Vector2 to);

    /// Positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);

    /// Positive when `b` lies counter-clockwise of `a`.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

    /// A quarter turn counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }
};

/// A point or direction in space. Comparison is exact; see `Approximately`.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Explicit, so that a flat vector never turns into a spatial one unnoticed, with a z of 0 that
    // nobody asked for.
    constexpr explicit Vector3(Vector2 xy, float z = 0.0f) : x(xy.x), y(xy.y), z(z) {}

    static constexpr Vector3 Zero() { return {}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    // Completes the axes: x is right, y is up and z is forward. `Quaternion::LookRotation` builds
    // its matrix columns in this order.
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    /// Throws `std::out_of_range` for an axis that the vector doesn't have.
    float& operator[](int axis);
    // As in `Vector2`, the const form gives a copy of the component.
    float operator[](int axis) const;

    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    friend constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }

    constexpr Vector2 XY() const { return {x, y}; }
    // The z lands in the y of the result: (1, 2, 3) gives (1, 3). Writing it back takes a
    // `Vector3` built by hand, since the constructor from a `Vector2` fills x and y.
    constexpr Vector2 XZ() const { return {x, z}; }

    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    /// The same direction at length 1, or zero for a vector too short to have a direction.
    Vector3 Normalized() const;

    // The product of both lengths and the cosine between them: positive for directions less than
    // 90 degrees apart, 0 at right angles and negative beyond.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // There is no `*` between two `Vector3`, so a componentwise product has to be asked for by
    // name.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static bool Approximately(Vector3 a, Vector3 b, float tolerance = 1e-5f) { return Distance(a, b) < tolerance; }

    /// Steps by at most `maxDistance`, and lands exactly on the target.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
    // As in `Vector2`, the normal must have length 1. The part along it is taken away twice: once
    // to reach the surface and once more to leave it.
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        return direction - normal * (2.0f * Dot(direction, normal));
    }

    /// See `Math::SmoothDamp`.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);

    /// Degrees from 0 to 180; 0 if either is zero.
    static float Angle(Vector3 from, Vector3 to);

    /// Positive when turning `from` to `to` is a positive rotation about `axis`.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

    // The order matters: right with up gives forward, and up with right gives back. Parallel
    // inputs give zero, which callers looking for an axis have to handle, as
    // `Quaternion::FromToRotation` does.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    /// Some unit vector at right angles to `direction`.
    static Vector3 AnyPerpendicular(Vector3 direction);

    /// The part of `vector` along `direction`, which may have any length.
    static Vector3 Project(Vector3 vector, Vector3 direction);
    // The normal may have any length. A zero one returns the vector unchanged, because `Project`
    // then gives zero.
    static Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) { return vector - Project(vector, normal); }

    /// Turns at an even rate while the length changes linearly.
    static Vector3 Slerp(Vector3 from, Vector3 to, float t) { return SlerpUnclamped(from, to, Math::Clamp01(t)); }
    // Outside 0..1 both the turn and the length carry on: for a quarter turn with lengths 1 and 3,
    // t = 2 gives half a turn at length 5. If either vector is zero there is no turn, and the
    // blend is a straight line.
    static Vector3 SlerpUnclamped(Vector3 from, Vector3 to, float t);
};

/// Four numbers: a homogeneous point, a tangent, a shader value.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Starts at 0, unlike the w of `Quaternion`, which starts at 1.
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // The default w of 0 suits a direction, which a homogeneous transform doesn't translate. Pass
    // 1 for a point.
    constexpr explicit Vector4(Vector3 xyz, float w = 0.0f) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    static constexpr Vector4 Zero() { return {}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    /// Throws `std::out_of_range` for an axis that the vector doesn't have.
    float& operator[](int axis);
    float operator[](int axis) const;

    constexpr bool operator==(const Vector4&) const = default;
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator+(Vector4 other) const { return {x + other.x, y + other.y, z + other.z, w + other.w}; }
    constexpr Vector4 operator-(Vector4 other) const { return {x - other.x, y - other.y, z - other.z, w - other.w}; }
    constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
    constexpr Vector4 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor, w / divisor}; }
    friend constexpr Vector4 operator*(float factor, Vector4 vector) { return vector * factor; }
    constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
    constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
    constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }

    constexpr Vector2 XY() const { return {x, y}; }
    // Drops w without dividing by it: the homogeneous point (2, 4, 6, 2) gives (2, 4, 6), not (1,
    // 2, 3).
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    // The w counts like any other component: (3, 0, 0, 4) has length 5. `Normalized` therefore
    // scales w as well.
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    /// The same direction at length 1, or zero for a vector too short to have a direction.
    Vector4 Normalized() const;

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
    }
    static constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) { return from + (to - from) * t; }
    static constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) {
        return LerpUnclamped(from, to, Math::Clamp01(t));
    }
    // Here too w takes part, so two vectors that differ in w alone are not at distance 0.
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    static bool Approximately(Vector4 a, Vector4 b, float tolerance = 1e-5f) { return Distance(a, b) < tolerance; }
};

/// A cell or size on a flat grid.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}

    static constexpr Vector2Int Zero() { return {}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Right() { return {1, 0}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }

    /// Throws `std::out_of_range` for an axis that the vector doesn't have.
    int& operator[](int axis);
    // Reads by copy, with the same axis check as the writable form.
    int operator[](int axis) const;

    constexpr bool operator==(const Vector2Int&) const = default;
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    // Plain int arithmetic, here and in the operators around it. The caller must keep results
    // within the range of int, since signed overflow is undefined.
    constexpr Vector2Int operator+(Vector2Int other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2Int operator-(Vector2Int other) const { return {x - other.x, y - other.y}; }
    // A float factor would be cut to an int on the way in, so 1.5f acts as 1. Convert to `Vector2`
    // first to scale by a fraction.
    constexpr Vector2Int operator*(int factor) const { return {x * factor, y * factor}; }
    friend constexpr Vector2Int operator*(int factor, Vector2Int vector) { return vector * factor; }
    constexpr Vector2Int& operator+=(Vector2Int other) { return *this = *this + other; }
    constexpr Vector2Int& operator-=(Vector2Int other) { return *this = *this - other; }
    constexpr Vector2Int& operator*=(int factor) { return *this = *this * factor; }

    // Explicit because it can lose precision: a float holds each whole number only up to 16777216,
    // and 16777217 becomes 16777216.
    constexpr explicit operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    // Rounds down below zero as well, so -0.5 falls in cell -1, where a cast would give 0 and make
    // that cell twice as wide. Values out of range stop at the limits of int, and NaN gives 0.
    static Vector2Int FloorToInt(Vector2 v) { return {Math::FloorToInt(v.x), Math::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Math::CeilToInt(v.x), Math::CeilToInt(v.y)}; }
    // Halves go to the even number: 0.5 gives 0, while 1.5 and 2.5 both give 2.
    static Vector2Int RoundToInt(Vector2 v) { return {Math::RoundToInt(v.x), Math::RoundToInt(v.y)}; }
};

/// A cell or size on a spatial grid.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}

    static constexpr Vector3Int Zero() { return {}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    /// Throws `std::out_of_range` for an axis that the vector doesn't have.
    int& operator[](int axis);
    int operator[](int axis) const;

    // Whole numbers compare without rounding, so there is no `Approximately` here.
    constexpr bool operator==(const Vector3Int&) const = default;
    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Int operator+(Vector3Int other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3Int operator-(Vector3Int other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3Int operator*(int factor) const { return {x * factor, y * factor, z * factor}; }
    friend constexpr Vector3Int operator*(int factor, Vector3Int vector) { return vector * factor; }
    constexpr Vector3Int& operator+=(Vector3Int other) { return *this = *this + other; }
    constexpr Vector3Int& operator-=(Vector3Int other) { return *this = *this - other; }
    constexpr Vector3Int& operator*=(int factor) { return *this = *this * factor; }

    // Precision is lost above 16777216 here too, for each component by itself.
    constexpr explicit operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    static Vector3Int FloorToInt(Vector3 v) {
        return {Math::FloorToInt(v.x), Math::FloorToInt(v.y), Math::FloorToInt(v.z)};
    }
    // Rounds towards positive infinity: 2.1 gives 3 and -0.5 gives 0. Taking the floor of a lowest
    // corner and this of a highest one encloses an area in whole cells.
    static Vector3Int CeilToInt(Vector3 v) {
        return {Math::CeilToInt(v.x), Math::CeilToInt(v.y), Math::CeilToInt(v.z)};
    }
    // Each axis is rounded by itself, halves to even: (0.5, 1.5, -0.5) gives (0, 2, 0).
    static Vector3Int RoundToInt(Vector3 v) {
        return {Math::RoundToInt(v.x), Math::RoundToInt(v.y), Math::RoundToInt(v.z)};
    }
};

}  // namespace Korvel
