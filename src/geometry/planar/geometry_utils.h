#pragma once

#include <span>

#include "engine/core/math.h"

namespace Korvel {

/// A half-line in a plane; the direction may have any length.
struct Ray2D {
    Vector2 origin;
    Vector2 direction;
};

}  // namespace Korvel

/// Small operations on lines and outlines, with y up. Degenerate input gives infinite or undefined numbers.
namespace Korvel::GeometryUtils {

/// A closed interval.
struct Range {
    float Clamp(float value) const { return Math::Clamp(value, min, max); }
    bool IsInside(float value) const { return min <= value && value <= max; }

    float min = 0;
    float max = 0;
};

/// Where `point` falls along the line: 0 at `l1`, 1 at `l2`, not clamped.
float PointToLineProjection(Vector2 l1, Vector2 l2, Vector2 point);
float PointToLineProjection(Vector3 l1, Vector3 l2, Vector3 point);

/// The nearest point of the segment. `directionMultiplayer` receives the unclamped projection.
Vector2 NearestPointToLine(Vector2 l1, Vector2 l2, Vector2 point, float& directionMultiplayer);
Vector3 NearestPointToLine(Vector3 l1, Vector3 l2, Vector3 point, float& directionMultiplayer);
float LineToPointDistanceSqr(Vector2 l1, Vector2 l2, Vector2 point, float& directionMultiplayer);
float LineToPointDistanceSqr(Vector3 l1, Vector3 l2, Vector3 point, float& directionMultiplayer);

/// The nearest point of a polyline; zero if it has no segment. Inside a segment, the indices name its ends; at a
/// vertex, `index1` names that and `index2` is -1.
Vector2 NearestPointToPolygon(std::span<const Vector2> points, Vector2 point, bool closed, int& index1, int& index2);
Vector2 NearestPointToPolygon(std::span<const Vector2> points, Vector2 point, bool closed);

/// True on the right of the line as a screen shows it, y down; with y up that is its *left*.
bool PointLineRightSide(Vector2 ls, Vector2 le, Vector2 point);
/// `a` turned by the angle of `b` and scaled by its length.
Vector2 RotateVectorByVector(Vector2 a, Vector2 b);

/// How far along the first line the second, taken as endless, crosses it: 0 at `l1s`, 1 at `l1e`.
float LineIntersectionRate(Vector2 l1s, Vector2 l1e, Vector2 l2s, Vector2 l2e);
Vector2 LineIntersectionPoint(Vector2 l1s, Vector2 l1e, Vector2 l2s, Vector2 l2e);

/// For a counter-clockwise triangle, edges included.
bool IsInsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p);
/// For a clockwise quad, edges included.
bool IsInsideQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2 p);

/// Of the outline made of `count` points from `start`; positive when it runs clockwise.
float CalculateArea(std::span<const Vector2> polygon, int start, int count);
Vector2 CalculateCenterOfMass(std::span<const Vector2> polygon, int start, int count);

/// Finds the nearest place where the ray crosses a side of the rectangle; zero when it crosses none.
bool RayIntersectsRect(const Ray2D& ray, const Rect& rect, Vector2& intersectionPoint);

/// Two directions perpendicular to `normal` and to each other, not normalised.
void FindAxises(Vector3 normal, Vector3& a1, Vector3& a2);

}  // namespace Korvel::GeometryUtils
