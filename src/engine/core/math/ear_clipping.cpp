/*
 * Cuts triangles off an outline until two corners are left or no more can be cut. The work is done
 * on a list of indices into the outline, so the points themselves are never moved or copied. The
 * list is first made counter-clockwise, which the tests in IsEar and TriangleContains rely on.
 */
#include "engine/core/math/ear_clipping.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace Korvel {

void EarClipper::Triangulate(std::span<const Vector2> outline, std::vector<int>& indices) {
    indices.clear();
    _corners.resize(outline.size());
    std::iota(_corners.begin(), _corners.end(), 0);
    if (SignedArea(outline) <= 0) std::ranges::reverse(_corners);

    int count = static_cast<int>(_corners.size());
    int v = count - 1;
    int misses = 0;
    // Ends the loop when two rounds in a row find no ear, as can happen with a crossing outline.
    while (count > 2 && misses < 2 * count) {
        // Erasing the last corner leaves v equal to count, so it wraps to 0.
        const int u = v < count ? v : 0;
        v = (u + 1) % count;
        const int w = (v + 1) % count;
        if (IsEar(outline, _corners, u, v, w)) {
            indices.insert(indices.end(), {_corners[u], _corners[v], _corners[w]});
            _corners.erase(_corners.begin() + v);
            --count;
            misses = 0;
        } else {
            ++misses;
        }
    }
    // Turns each triangle clockwise, and also reverses their order: 0 1 2, 0 2 3 becomes 3 2 0, 2
    // 1 0.
    std::ranges::reverse(indices);
}

bool EarClipper::IsEar(std::span<const Vector2> points, std::span<const int> corners, int u, int v, int w) {
    const Vector2 a = points[corners[u]];
    const Vector2 b = points[corners[v]];
    const Vector2 c = points[corners[w]];
    // Refuses corners that bend inwards and those on a straight line, whose triangle has no area.
    if (Vector2::Cross(b - a, c - a) <= 0) return false;

    for (int i = 0; i < std::ssize(corners); ++i) {
        if (i != u && i != v && i != w && TriangleContains(a, b, c, points[corners[i]])) return false;
    }
    return true;
}

float SignedArea(std::span<const Vector2> outline) {
    if (outline.empty()) return 0;
    float sum = 0;
    Vector2 previous = outline.back();
    // Starting from the last point counts the closing edge as well. A unit square sums to 2,
    // halved to 1.
    for (const Vector2 point : outline) sum += Vector2::Cross(std::exchange(previous, point), point);
    return sum / 2;
}

bool TriangleContains(Vector2 a, Vector2 b, Vector2 c, Vector2 point) {
    return Vector2::Cross(c - b, point - b) >= 0 && Vector2::Cross(b - a, point - a) >= 0 &&
           Vector2::Cross(a - c, point - c) >= 0;
}

}  // namespace Korvel
