#pragma once

#include <span>
#include <vector>

#include "engine/core/math/vector.h"

namespace Korvel {

/// Fills simple polygons with triangles by cutting off one corner after another.
class EarClipper {
public:
    /// Replaces `indices` with clockwise triangles (y up), whichever way the outline runs. An outline that crosses
    /// itself may be left partly unfilled.
    void Triangulate(std::span<const Vector2> outline, std::vector<int>& indices);

    /// Whether corner `v`, between `u` and `w`, can be cut off the counter-clockwise outline of the `corners`: it
    /// bulges, and no other corner lies in its triangle or on the edge of that.
    static bool IsEar(std::span<const Vector2> points, std::span<const int> corners, int u, int v, int w);

private:
    std::vector<int> _corners;  ///< Those not yet cut off.
};

/// Positive when the outline runs counter-clockwise.
float SignedArea(std::span<const Vector2> outline);
/// For a counter-clockwise triangle, edges included.
bool TriangleContains(Vector2 a, Vector2 b, Vector2 c, Vector2 point);

}  // namespace Korvel
