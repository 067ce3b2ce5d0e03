#pragma once

#include "engine/core/math.h"

/// For screen-style rectangles, whose y grows downward.
namespace Korvel::RectUtilities {

inline Vector2 TopLeft(const Rect& rect) {
    return {rect.XMin(), rect.YMin()};
}
inline Vector2 TopRight(const Rect& rect) {
    return {rect.XMax(), rect.YMin()};
}
inline Vector2 BottomLeft(const Rect& rect) {
    return {rect.XMin(), rect.YMax()};
}
inline Vector2 BottomRight(const Rect& rect) {
    return {rect.XMax(), rect.YMax()};
}

/// Uniform coordinates run from 0 to 1 across the rectangle.
inline Vector2 UniformToRect(const Rect& rect, Vector2 uniformPoint) {
    return {rect.x + uniformPoint.x * rect.width, rect.y + uniformPoint.y * rect.height};
}
inline Vector2 RectToUniform(const Rect& rect, Vector2 worldPoint) {
    return {(worldPoint.x - rect.x) / rect.width, (worldPoint.y - rect.y) / rect.height};
}

}  // namespace Korvel::RectUtilities
