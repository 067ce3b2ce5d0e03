/*
 * Box arithmetic on a centre and half-sizes. Points are treated as boxes of zero extents, so they
 * share the rules for boxes, and touching counts as overlap.
 */
#include "engine/core/math/bounds.h"

#include "engine/core/math/matrix.h"
#include "engine/core/math/ray.h"

namespace Korvel {
namespace {

Vector3 Abs(Vector3 vector) {
    return Vector3::Max(vector, -vector);
}

}  // namespace

void Bounds::Encapsulate(Vector3 point) {
    Encapsulate(Bounds{point, {}});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

bool Bounds::Contains(Vector3 point) const {
    return Intersects({point, {}});
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 gap = Abs(other.center - center) - (extents + other.extents);
    return gap.x <= 0.0f && gap.y <= 0.0f && gap.z <= 0.0f;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return Vector3::Min(Vector3::Max(point, Min()), Max());
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    // Starting at zero ignores what lies behind the origin; a ray from inside the box gives 0.
    float enter = 0.0f;
    float leave = Math::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toCenter = center[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        // A parallel ray never crosses this axis's faces, so it misses unless it starts between
        // them; this also avoids dividing by zero.
        if (speed == 0.0f) {
            if (std::abs(toCenter) > extents[axis]) return std::nullopt;
            continue;
        }
        const float halfCrossing = extents[axis] / std::abs(speed);
        // With the centre 5 ahead, extent 1 and speed 2, the ray is between the faces from 2.5 -
        // 0.5 = 2 to 3.
        enter = std::max(enter, toCenter / speed - halfCrossing);
        leave = std::min(leave, toCenter / speed + halfCrossing);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    // Absolute values keep the half-sizes from cancelling out under rotation or mirroring.
    const auto reach = [&](int axis) { return Abs(matrix.Column(axis).XYZ() * extents[axis]); };
    return {matrix.MultiplyPoint3x4(center), reach(0) + reach(1) + reach(2)};
}

}  // namespace Korvel
