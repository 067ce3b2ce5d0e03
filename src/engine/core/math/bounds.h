#pragma once

#include <optional>
#include <span>

#include "engine/core/math/vector.h"

namespace Korvel {

struct Matrix4x4;
struct Ray;

/// A box along the axes. Its faces count as inside.
struct Bounds {
    Vector3 center;
    Vector3 extents;  ///< Half the size.

    static constexpr Bounds FromCenterSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    /// The smallest box around the points; a zero box at the origin when there are none.
    static Bounds Around(std::span<const Vector3> points) {
        return Around(points, [](Vector3 point) { return point; });
    }
    /// The same around the point that `position` reads from each item.
    template <class Items, class Position>
    static Bounds Around(const Items& items, Position position) {
        bool empty = true;
        Vector3 min, max;
        for (const auto& item : items) {
            const Vector3 point = position(item);
            min = empty ? point : Vector3::Min(min, point);
            max = empty ? point : Vector3::Max(max, point);
            empty = false;
        }
        return empty ? Bounds{} : FromMinMax(min, max);
    }

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2.0f; }

    /// Grows just enough to hold the point or the box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);

    /// Adds `amount` to the size on each axis.
    void Expand(float amount) { extents += Vector3::One() * (amount * 0.5f); }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;

    /// How far along the ray it enters the box; 0 if it starts inside.
    std::optional<float> Raycast(const Ray& ray) const;

    /// The smallest box around this one once it is transformed.
    Bounds Transformed(const Matrix4x4& matrix) const;

    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace Korvel
