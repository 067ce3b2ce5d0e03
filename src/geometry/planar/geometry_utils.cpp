/*
 * Answers plane geometry questions about lines, triangles, polygons and rectangles, with some line
 * helpers for 3D as well. The functions keep no state between calls. The nearest-point functions
 * share one clamped projection, the area and centre functions share one range check, and the ray
 * test keeps its best hit in a helper that lives for a single call.
 */
#include "geometry/planar/geometry_utils.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/core/math/ear_clipping.h"

namespace Korvel::GeometryUtils {
namespace {

constexpr auto Cross = Vector2::Cross;

template <class Vector>
float Project(Vector l1, Vector l2, Vector point) {
    // Not clamped: 0 is l1, 1 is l2, and values outside lie beyond the ends. Equal ends divide
    // zero by zero and give NaN.
    return Vector::Dot(l2 - l1, point - l1) / (l2 - l1).SqrMagnitude();
}

template <class Vector>
Vector Nearest(Vector l1, Vector l2, Vector point, float& t) {
    // The caller gets the raw projection even when the returned point is clamped to an end, so it
    // can tell an end from the inside.
    t = Project(l1, l2, point);
    if (t <= 0) return l1;
    if (t >= 1) return l2;
    return l1 + (l2 - l1) * t;
}

std::span<const Vector2> Slice(std::span<const Vector2> polygon, int start, int count) {
    if (count <= 0) return {};
    // An empty range is accepted whatever its start. Subtracting start from the size avoids the
    // sum of two ints, which could overflow.
    if (start < 0 || count > std::ssize(polygon) - start) throw std::out_of_range("The range exceeds the polygon.");
    return polygon.subspan(start, count);
}

/// Follows a ray to the upright sides it is given, and remembers how near the best hit was.
class RayRectIntersectionHelper {
public:
    /// The hit on the side at `xValue`, if it is the nearest so far.
    std::optional<Vector2> HandleSegment(Vector2 origin, Vector2 direction, Range range, float xValue) {
        const float t = (xValue - origin.x) / direction.x;
        // A negative t lies behind the origin. A ray parallel to the side divides by zero, and the
        // infinity or NaN is turned away here.
        if (t < 0 || !std::isfinite(t)) return std::nullopt;

        const Vector2 hit = origin + direction * t;
        const float square = (hit - origin).SqrMagnitude();
        if (!range.IsInside(hit.y) || square >= _nearestSquare) return std::nullopt;
        _nearestSquare = square;
        return hit;
    }

    /// Swapping the coordinates makes a level side an upright one.
    static Vector2 Reverse(Vector2 vector) { return {vector.y, vector.x}; }

    bool HasHit() const { return _nearestSquare < Math::Infinity; }

private:
    float _nearestSquare = Math::Infinity;
};

}  // namespace

float PointToLineProjection(Vector2 l1, Vector2 l2, Vector2 point) {
    return Project(l1, l2, point);
}

float PointToLineProjection(Vector3 l1, Vector3 l2, Vector3 point) {
    return Project(l1, l2, point);
}

Vector2 NearestPointToLine(Vector2 l1, Vector2 l2, Vector2 point, float& directionMultiplayer) {
    return Nearest(l1, l2, point, directionMultiplayer);
}

Vector3 NearestPointToLine(Vector3 l1, Vector3 l2, Vector3 point, float& directionMultiplayer) {
    return Nearest(l1, l2, point, directionMultiplayer);
}

float LineToPointDistanceSqr(Vector2 l1, Vector2 l2, Vector2 point, float& directionMultiplayer) {
    return (point - Nearest(l1, l2, point, directionMultiplayer)).SqrMagnitude();
}

float LineToPointDistanceSqr(Vector3 l1, Vector3 l2, Vector3 point, float& directionMultiplayer) {
    return (point - Nearest(l1, l2, point, directionMultiplayer)).SqrMagnitude();
}

Vector2 NearestPointToPolygon(std::span<const Vector2> points, Vector2 point, bool closed, int& index1, int& index2) {
    index1 = index2 = -1;
    Vector2 nearest;
    float nearestSquare = Math::Infinity;

    const int count = static_cast<int>(points.size());
    // A closed outline starts at 0 to include the edge from the last point to the first. Without
    // any edge both indices stay -1.
    for (int i = closed ? 0 : 1; i < count; ++i) {
        const int previous = (i + count - 1) % count;
        float t = 0;
        const Vector2 candidate = NearestPointToLine(points[previous], points[i], point, t);
        const float square = (point - candidate).SqrMagnitude();
        // An edge between two equal points yields NaN and fails this test, so the other edges
        // decide. On a tie the earlier edge stays.
        if (square < nearestSquare) {
            nearest = candidate;
            nearestSquare = square;
            // A hit inside an edge reports both of its ends, and a hit on a corner reports that
            // corner and -1. On the edge from 0 to 1, t = 0.4 gives 0 and 1, while t = 1.2 gives 1
            // and -1.
            index1 = t >= 1 ? i : previous;
            index2 = t > 0 && t < 1 ? i : -1;
        }
    }
    return nearest;
}

Vector2 NearestPointToPolygon(std::span<const Vector2> points, Vector2 point, bool closed) {
    int index1 = 0;
    int index2 = 0;
    return NearestPointToPolygon(points, point, closed, index1, index2);
}

bool PointLineRightSide(Vector2 ls, Vector2 le, Vector2 point) {
    return Cross(le - ls, point - ls) > 0;
}

Vector2 RotateVectorByVector(Vector2 a, Vector2 b) {
    // Multiplies the vectors as complex numbers: angles add and lengths multiply, so b must have
    // unit length for a pure turn. (0, 1) by (0, 1) gives (-1, 0).
    return {a.x * b.x - a.y * b.y, a.y * b.x + a.x * b.y};
}

float LineIntersectionRate(Vector2 l1s, Vector2 l1e, Vector2 l2s, Vector2 l2e) {
    const Vector2 second = l2e - l2s;
    const float gap = Cross(second, l2s - l1s);
    // The first line starts on the second. Returning here also covers two lines that coincide,
    // where the division would be 0 / 0.
    if (gap == 0 && second.SqrMagnitude() > 0) return 0;
    // A share of the first line, not limited to 0 to 1. From (0, 0) to (4, 0) against (1, -1) to
    // (1, 1) it is -2 / -8 = 0.25. Separate parallel lines give an infinity.
    return gap / Cross(second, l1e - l1s);
}

Vector2 LineIntersectionPoint(Vector2 l1s, Vector2 l1e, Vector2 l2s, Vector2 l2e) {
    return l1s + (l1e - l1s) * LineIntersectionRate(l1s, l1e, l2s, l2e);
}

bool IsInsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
    return TriangleContains(a, b, c, p);
}

bool IsInsideQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2 p) {
    // Splits the quad along the diagonal from a to c, which therefore has to lie inside it.
    return IsInsideTriangle(a, c, b, p) || IsInsideTriangle(a, d, c, p);
}

float CalculateArea(std::span<const Vector2> polygon, int start, int count) {
    // The result keeps a sign, opposite to that of SignedArea, so it depends on which way the
    // outline runs.
    return -SignedArea(Slice(polygon, start, count));
}

Vector2 CalculateCenterOfMass(std::span<const Vector2> polygon, int start, int count) {
    const std::span<const Vector2> outline = Slice(polygon, start, count);
    Vector2 moment;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 previous = outline[(i + outline.size() - 1) % outline.size()];
        moment += (previous + outline[i]) * Cross(previous, outline[i]);
    }
    // Reversing the outline flips both the moment and the area, so the centre stays the same;
    // CalculateArea has the other sign and would mirror it. The square from (0, 0) to (2, 2) gives
    // (24, 24) / 24 = (1, 1).
    return moment / (6 * SignedArea(outline));
}

bool RayIntersectsRect(const Ray2D& ray, const Rect& rect, Vector2& intersectionPoint) {
    constexpr auto Reverse = RayRectIntersectionHelper::Reverse;
    const Range xs{rect.XMin(), rect.XMax()};
    const Range ys{rect.YMin(), rect.YMax()};

    // One helper serves all four sides, so a later side replaces the point only if it is nearer.
    // Swapping coordinates keeps distances, which makes hits from both loops comparable. From
    // inside the rectangle the hit is where the ray leaves.
    RayRectIntersectionHelper helper;
    intersectionPoint = {};
    for (const float x : {xs.min, xs.max}) {
        if (const auto hit = helper.HandleSegment(ray.origin, ray.direction, ys, x)) intersectionPoint = *hit;
    }
    for (const float y : {ys.min, ys.max}) {
        const auto hit = helper.HandleSegment(Reverse(ray.origin), Reverse(ray.direction), xs, y);
        if (hit) intersectionPoint = Reverse(*hit);
    }
    return helper.HasHit();
}

void FindAxises(Vector3 normal, Vector3& a1, Vector3& a2) {
    a1 = Vector3::Cross(normal, {0, 1, 0});
    // A normal close to vertical has almost no cross product with y, so x takes over. For a unit
    // normal the limit is about 1.8 degrees. Neither axis is normalised.
    if (a1.SqrMagnitude() < 0.001f) a1 = Vector3::Cross(normal, {1, 0, 0});
    a2 = Vector3::Cross(normal, a1);
}

}  // namespace Korvel::GeometryUtils
