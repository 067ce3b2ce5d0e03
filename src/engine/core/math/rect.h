#pragma once

#include "engine/core/math/vector.h"

namespace Korvel {

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Center() const { return PointAt({0.5f, 0.5f}); }

    /// (0, 0) is the lowest corner and (1, 1) the highest.
    constexpr Vector2 PointAt(Vector2 fraction) const { return Min() + Size() * fraction; }

    /// The lower edges are inside, the upper ones outside.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }

    /// Touching is not overlapping.
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
    }

    /// The area in both; of no width or no height if there is none.
    constexpr Rect Intersection(const Rect& other) const {
        const Vector2 min = Vector2::Max(Min(), other.Min());
        return FromMinMax(min, Vector2::Max(min, Vector2::Min(Max(), other.Max())));
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// A rectangle of whole cells or pixels.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int XMax() const { return x + width; }
    constexpr int YMax() const { return y + height; }
    constexpr Vector2Int Position() const { return {x, y}; }
    constexpr Vector2Int Size() const { return {width, height}; }
    constexpr bool Contains(Vector2Int cell) const {
        return cell.x >= x && cell.x < XMax() && cell.y >= y && cell.y < YMax();
    }

    constexpr bool operator==(const RectInt&) const = default;
};

}  // namespace Korvel
