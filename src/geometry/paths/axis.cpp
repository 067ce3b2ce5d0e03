/*
 * Keeps three directions as one frame and converts vectors between it and the world; the
 * conversions know no origin, so they suit directions and offsets.
 */
#include "geometry/paths/axis.h"

namespace Korvel {

Axis::Axis(Vector3 forward, Vector3 up) : up(up), right(Vector3::Cross(forward, up)), forward(forward) {}

void Axis::Update(Vector3 newForward) {
    forward = newForward;
    const float level = Vector2(forward.x, forward.z).Magnitude();
    if (level == 0) {
        up = {0, 0, -1};
        right = {1, 0, 0};
    } else {
        // Perpendicular to forward, and of unit length if forward is: (0.6, 0.8, 0) has level 0.6
        // and gives (-0.8, 0.6, 0).
        up = {-forward.y * forward.x / level, level, -forward.y * forward.z / level};
        right = Vector3::Cross(forward, up);
    }
}

void Axis::Update(Vector3 newForward, Vector3 newRight) {
    forward = newForward;
    right = newRight;
    up = Vector3::Cross(right, forward);
}

Vector3 Axis::LocalToWorld(Vector3 local) const {
    return right * local.x + up * local.y + forward * local.z;
}

// Undoes LocalToWorld only while the axes are perpendicular and of unit length.
Vector3 Axis::WorldToLocal(Vector3 world) const {
    return {Vector3::Dot(world, right), Vector3::Dot(world, up), Vector3::Dot(world, forward)};
}

Vector3 Axis::Convert(Vector2 offset) const {
    return right * offset.x + up * offset.y;
}

}  // namespace Korvel
