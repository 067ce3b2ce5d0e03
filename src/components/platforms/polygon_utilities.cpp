/*
 * Turns polygons into colliders and rounds their outlines. Both AddCollider forms meet in
 * InternalAddCollider, which takes a filled polygon's corners as they are and widens an unfilled
 * one into a strip first. Rounding is separate: it runs a closed curve through the corners and
 * samples it into new ones.
 */
#include "components/platforms/polygon_utilities.h"

#include "geometry/paths/bezier_path_3d.h"

namespace Korvel::Core::Components {
namespace {

// A quarter turn anticlockwise: (1, 0) becomes (0, 1).
Vector2 Left(Vector2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace

Ref<PolygonCollider2D> PolygonUtilities::AddCollider(SceneObject& target, const Polygon& polygon, Quaternion rotation,
                                                     float thicknessForNoFill) {
    return InternalAddCollider(target, polygon, rotation, true, thicknessForNoFill);
}

Ref<PolygonCollider2D> PolygonUtilities::AddCollider(SceneObject& target, const Polygon& polygon,
                                                     float thicknessForNoFill) {
    return InternalAddCollider(target, polygon, {}, false, thicknessForNoFill);
}

Ref<PolygonCollider2D> PolygonUtilities::InternalAddCollider(SceneObject& target, const Polygon& polygon,
                                                             Quaternion rotation, bool hasRotation,
                                                             float thicknessForNoFill) {
    auto& collider = target.AddComponent<PolygonCollider2D>();
    std::vector<Vector2> points;
    if (polygon.noFill) {
        // A single corner has no direction, so it is kept from LineToPolygon, which would size the
        // output to two points and return without setting them.
        if (polygon.corners.size() >= 2) LineToPolygon(polygon.corners, thicknessForNoFill, points);
    } else {
        // A collider's outline closes by itself, so the first corner isn't repeated at the end.
        polygon.AddPositions2List(points, false);
    }
    // The collider has been added by now and is returned even without points, so callers can still
    // set its material and offset.
    if (points.empty()) return collider;
    if (hasRotation) {
        for (Vector2& point : points) point = (rotation * Vector3(point, 0)).XY();
    }
    collider.SetPoints(points);
    return collider;
}

void PolygonUtilities::LineToPolygon(const std::vector<Corner>& corners, float thickness,
                                     std::vector<Vector2>& output) {
    const std::size_t n = corners.size();
    SetCount(output, static_cast<int>(2 * n));
    if (n < 2) return;
    // For corners (0, 0) and (4, 0) with thickness 2, the output is (0, 1), (4, 1), (4, -1), (0,
    // -1). Index k on the left side pairs with 2n - 1 - k on the right, which makes the outline
    // run round without crossing itself there.
    const float half = thickness * 0.5f;
    const auto at = [&](std::size_t i) { return corners[i].position; };
    Vector2 direction = (at(1) - at(0)).Normalized();
    output[0] = at(0) + Left(direction) * half;
    output[2 * n - 1] = at(0) - Left(direction) * half;
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const Vector2 next = (at(k + 1) - at(k)).Normalized();
        Vector2 normal = Left(direction) + Left(next);
        // A line that doubles back has no averaged normal.
        normal = normal == Vector2::Zero() ? Left(next) : normal.Normalized();
        // At a bend, both points lie half the thickness from the corner along the averaged normal.
        // They aren't pushed further out, so the strip is narrower across a bend.
        output[k] = at(k) + normal * half;
        output[2 * n - 1 - k] = at(k) - normal * half;
        direction = next;
    }
    output[n - 1] = at(n - 1) + Left(direction) * half;
    output[n] = at(n - 1) - Left(direction) * half;
}

std::vector<Corner> PolygonUtilities::Subdivide(const std::vector<Corner>& oldCorners, int subdivisionCount,
                                                float cubicness) {
    if (oldCorners.size() < 2) return oldCorners;
    BezierPath3D path;
    for (const Corner& corner : oldCorners) path.Points().push_back({.position = Vector3(corner.position, 0)});
    path.controlMode = BezierPath3D::ControlMode::Automatic;
    path.closed = true;
    path.autoControlLength = cubicness;
    // The controls depend on the points, the closing side and the control length, so this comes
    // after all of them are set and before the walk.
    path.UpdateControlsForAuto();

    const float step = 1.0f / float(std::max(subdivisionCount, 1));
    std::vector<Corner> corners;
    auto walk = path.GetEnumerator(step);
    while (walk.MoveForwardByPercent(step)) corners.push_back({walk.CurrentPoint().XY()});
    return corners;
}

std::vector<Polygon> PolygonUtilities::GetSubdividedPolygon(const std::vector<Polygon>& input, int subdivisionCount,
                                                            float cubicness) {
    if (subdivisionCount < 2) return input;
    // Working on a copy keeps the input's corners and carries over each polygon's other settings,
    // such as noFill.
    std::vector<Polygon> output = input;
    for (Polygon& polygon : output) polygon.corners = Subdivide(polygon.corners, subdivisionCount, cubicness);
    return output;
}

}  // namespace Korvel::Core::Components
