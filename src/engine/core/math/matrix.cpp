/*
 * Builds, inverts and takes apart transformation matrices. Determinants, inverses, transposes and
 * two of the projections go to glm through the bridge, which copies the bits unchanged as both
 * sides store columns one after another. The rest works on columns: the first three are where the
 * axes end up, and the fourth is the position.
 */
#include "engine/core/math/matrix.h"

#include <stdexcept>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/core/math/glm_bridge.h"

namespace Korvel {

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    return FromColumns(Vector4(rotation * Vector3(scale.x, 0, 0)), Vector4(rotation * Vector3(0, scale.y, 0)),
                       Vector4(rotation * Vector3(0, 0, scale.z)), Vector4(position, 1.0f));
}

Matrix4x4 Matrix4x4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    return FromGlm(glm::perspectiveLH_NO(verticalDegrees * Math::Deg2Rad, aspect, nearPlane, farPlane));
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    // Written out, as the library's left-handed frustum turns an off-centre rectangle the wrong way.
    Matrix4x4 result = Zero();
    result.m00 = 2 * nearPlane / (right - left);
    // Multiplied by z, so the shift survives the divide. For left 0, right 2 and near 1, m00 is 1
    // and m02 is -1, which takes x = 0 and 2 on the near plane to -1 and 1.
    result.m02 = -(right + left) / (right - left);
    result.m11 = 2 * nearPlane / (top - bottom);
    result.m12 = -(top + bottom) / (top - bottom);
    // With planes at 1 and 3 this is 2 and m23 is -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 /
    // 3 = 1.
    result.m22 = (farPlane + nearPlane) / (farPlane - nearPlane);
    result.m23 = -2 * farPlane * nearPlane / (farPlane - nearPlane);
    // Copies z into w, so that the divide shrinks things with distance.
    result.m32 = 1;
    return result;
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Vector4 Matrix4x4::Column(int index) const {
    switch (index) {
        case 0: return {m00, m10, m20, m30};
        case 1: return {m01, m11, m21, m31};
        case 2: return {m02, m12, m22, m32};
        case 3: return {m03, m13, m23, m33};
        default: throw std::out_of_range("a matrix has four rows and four columns");
    }
}

Quaternion Matrix4x4::Rotation() const {
    // The x axis isn't consulted, so a mirroring doesn't show here; LossyScale reports it.
    return Quaternion::LookRotation(Column(2).XYZ(), Column(1).XYZ());
}

Vector3 Matrix4x4::LossyScale() const {
    const Vector3 x = Column(0).XYZ(), y = Column(1).XYZ(), z = Column(2).XYZ();
    // The triple product is negative for a mirrored matrix, whichever axis was flipped: a scale of
    // (1, -2, 1) comes back as (-1, 2, 1).
    return {x.Magnitude() * Math::Sign(Vector3::Dot(Vector3::Cross(x, y), z)), y.Magnitude(), z.Magnitude()};
}

float Matrix4x4::Determinant() const {
    return glm::determinant(ToGlm(*this));
}

Matrix4x4 Matrix4x4::Transposed() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Besides zero, this turns away NaN, infinite and subnormal determinants. A uniform scale of
    // 1e-13 has one of about 1e-39, too small for a normal float, and gives the zero matrix.
    return std::isnormal(Determinant()) ? FromGlm(glm::inverse(ToGlm(*this))) : Zero();
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 projected = *this * Vector4(point, 1.0f);
    // A w of 0 has no finite image, so the origin stands in for it.
    return projected.w != 0.0f ? projected.XYZ() / projected.w : Vector3::Zero();
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& first) const {
    // Each column of the product is a column of `first` carried through this matrix, which is why
    // the right-hand operand acts first.
    return FromColumns(*this * first.Column(0), *this * first.Column(1), *this * first.Column(2),
                       *this * first.Column(3));
}

}  // namespace Korvel
