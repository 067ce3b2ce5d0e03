#pragma once

#include "engine/core/math/quaternion.h"

namespace Korvel {

/// A transformation of column vectors; the identity by default. Fields are named by row and then column, and lie in
/// memory column by column, as shaders expect them.
struct Matrix4x4 {
    float m00 = 1, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 1, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 1, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 1;

    static constexpr Matrix4x4 Identity() { return {}; }
    static constexpr Matrix4x4 Zero() { return FromColumns({}, {}, {}, {}); }
    static constexpr Matrix4x4 FromColumns(Vector4 a, Vector4 b, Vector4 c, Vector4 d) {
        return {a.x, a.y, a.z, a.w, b.x, b.y, b.z, b.w, c.x, c.y, c.z, c.w, d.x, d.y, d.z, d.w};
    }

    /// Scales, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset) { return TRS(offset, {}, Vector3::One()); }
    static Matrix4x4 Rotate(Quaternion rotation) { return TRS({}, rotation, Vector3::One()); }
    static Matrix4x4 Scale(Vector3 scale) { return TRS({}, {}, scale); }

    /// Projections for a camera that looks along +z. Depth runs from -1 at the near plane to 1 at the far one.
    static Matrix4x4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    /// A perspective through the rectangle from (left, bottom) to (right, top) on the near plane.
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    /// Throw `std::out_of_range` outside 0..3.
    Vector4 Column(int index) const;
    Vector4 Row(int index) const { return Transposed().Column(index); }

    constexpr Vector3 Position() const { return {m03, m13, m23}; }
    Quaternion Rotation() const;

    /// The lengths of the three axes, which lose any shear. A mirroring shows as a negative x.
    Vector3 LossyScale() const;

    float Determinant() const;
    Matrix4x4 Transposed() const;

    /// The zero matrix if there is no inverse.
    Matrix4x4 Inverse() const;

    /// Includes the perspective divide.
    Vector3 MultiplyPoint(Vector3 point) const;

    /// The quicker form, for a matrix that doesn't project.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const { return MultiplyVector(point) + Position(); }

    /// Rotates and scales, but doesn't move.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
                m20 * v.x + m21 * v.y + m22 * v.z};
    }

    constexpr Vector4 operator*(Vector4 v) const {
        return {m00 * v.x + m01 * v.y + m02 * v.z + m03 * v.w, m10 * v.x + m11 * v.y + m12 * v.z + m13 * v.w,
                m20 * v.x + m21 * v.y + m22 * v.z + m23 * v.w, m30 * v.x + m31 * v.y + m32 * v.z + m33 * v.w};
    }

    /// `first`, and then this transformation.
    Matrix4x4 operator*(const Matrix4x4& first) const;
    constexpr bool operator==(const Matrix4x4&) const = default;

    /// The sixteen numbers, for handing to a shader.
    const float* Data() const { return &m00; }
};

}  // namespace Korvel
