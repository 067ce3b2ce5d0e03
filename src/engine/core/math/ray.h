#pragma once

#include <optional>

#include "engine/core/math/vector.h"

namespace Korvel {

/// A half-line. The constructor normalises the direction, so that distances along it are in world units.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// The points for which `Dot(normal, point) + distance` is 0. The constructors normalise the normal.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(Vector3 facing, float distance) : normal(facing.Normalized()), distance(distance) {}
    Plane(Vector3 facing, Vector3 point) : normal(facing.Normalized()), distance(-Vector3::Dot(normal, point)) {}

    /// Faces the side from which the three points run clockwise.
    Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

    /// Positive on the side that the normal points to.
    constexpr float SignedDistance(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    constexpr Vector3 ClosestPoint(Vector3 point) const { return point - normal * SignedDistance(point); }

    /// How far along the ray it meets the plane; nothing if it runs parallel or points away.
    constexpr std::optional<float> Raycast(const Ray& ray) const {
        const float approach = -Vector3::Dot(normal, ray.direction);
        if (approach == 0.0f) return std::nullopt;
        const float along = SignedDistance(ray.origin) / approach;
        return along >= 0.0f ? std::optional(along) : std::nullopt;
    }
};

}  // namespace Korvel
