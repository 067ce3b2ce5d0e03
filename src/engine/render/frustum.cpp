/*
 * Takes six planes from a projection matrix and tests boxes against them.
 */
#include "engine/render/frustum.h"

namespace Korvel {

Frustum::Frustum(const Matrix4x4& worldToClip) {
    const Matrix4x4 rows = worldToClip.Transposed();
    for (int axis = 0; axis < 3; ++axis) {
        // A point shows while its clip x, y and z lie between -w and w, so w plus or minus a
        // coordinate is negative only outside. Transposing makes the matrix's rows readable as
        // columns.
        _planes[2 * axis] = rows.Column(3) + rows.Column(axis);
        _planes[2 * axis + 1] = rows.Column(3) - rows.Column(axis);
    }
}

bool Frustum::Touches(const Bounds& bounds, Vector3 sweep) const {
    return std::ranges::all_of(_planes, [&](Vector4 plane) {
        const Vector3 normal = plane.XYZ();
        const float reach = Vector3::Dot({std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)}, bounds.extents);
        // Tests the corner farthest inward, and counts the sweep only where it leads further in.
        // Only the sign matters, so the planes need no normalising.
        return Vector3::Dot(normal, bounds.center) + plane.w + reach + std::max(Vector3::Dot(normal, sweep), 0.0f) >= 0;
    });
}

}  // namespace Korvel
