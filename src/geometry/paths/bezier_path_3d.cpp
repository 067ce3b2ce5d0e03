/*
 * Evaluates paths of cubic Bezier segments, reads them from text and places their automatic
 * controls. The members that take an index first gather one segment through GetBezierPoints, which
 * checks the index, and then apply the static formulas to it. Normals are left to a NormalModule,
 * and travel along the path to a SegmentEnumerator. Automatic controls are stored in the points,
 * so they have to be updated again after a point moves.
 */
#include "geometry/paths/bezier_path_3d.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/fields/text_node.h"
#include "engine/core/world.h"

namespace Korvel {
namespace {

/// A bare position is a corner: both of its controls lie on it.
void ReadPoint(BezierPath3D::Point& point, const TextNode& text) {
    // Accepts both forms of a point: an object with a position field, or the bare vector itself.
    const std::optional<TextNode> position = text.IsObject() ? text.Find("position") : text;
    if (position) point.position = point.leftControl = point.rightControl = position->As<Vector3>();
    // Comes after the corner default, so that controls given in the text replace it and those left
    // out stay on the position.
    if (text.IsObject()) text.ReadFields(point);
}

void ReadPath(BezierPath3D& path, const TextNode& text) {
    text.ReadFields(path);
    // Needs the points, closed and autoControlLength, so it follows the reading of the fields.
    // Controls stored in the text are overwritten in this mode.
    if (path.controlMode == BezierPath3D::ControlMode::Automatic) path.UpdateControlsForAuto();
}

/// Stands in for the neighbour that the end of an open path lacks.
Vector3 JustBeyond(Vector3 end, Vector3 inner) {
    return end + (end - inner) * 0.01f;
}

}  // namespace

void BezierPath3D::Point::Describe(Fields<Point>& fields) {
    fields.Add("position", &Point::position)
        .Add("leftControl", &Point::leftControl)
        .Add("rightControl", &Point::rightControl)
        .Add("normalOffset", &Point::normalOffset)
        .ReadWith(ReadPoint);
}

void BezierPath3D::Describe(Fields<BezierPath3D>& fields) {
    fields.Add("closed", &BezierPath3D::closed)
        .Add("_points", &BezierPath3D::_points)
        .Add("autoControlLength", &BezierPath3D::autoControlLength)
        .Add("controlMode", &BezierPath3D::controlMode)
        .Add("normalAlgorithm", &BezierPath3D::normalAlgorithm)
        .Add("flipNormals", &BezierPath3D::flipNormals)
        .Add("constantVector", &BezierPath3D::constantVector)
        .ReadWith(ReadPath);
}

Vector3 BezierPath3D::EvaluateCurve(const BezierPoints& points, float t) {
    const float u = 1 - t;
    return points.a1 * (u * u * u) + points.c1 * (3 * u * u * t) + points.c2 * (3 * u * t * t) +
           points.a2 * (t * t * t);
}

Vector3 BezierPath3D::EvaluateCurve(Vector3 a1, Vector3 c1, Vector3 c2, Vector3 a2, float t) {
    return EvaluateCurve({a1, c1, c2, a2}, t);
}

Vector3 BezierPath3D::EvaluateDerivative(const BezierPoints& points, float t) {
    const float u = 1 - t;
    // At t = 0 this is 3 * (c1 - a1) and at t = 1 it is 3 * (a2 - c2), so a control that lies on
    // its point makes the speed there zero.
    return (points.c1 - points.a1) * (3 * u * u) + (points.c2 - points.c1) * (6 * u * t) +
           (points.a2 - points.c2) * (3 * t * t);
}

Vector3 BezierPath3D::EvaluateCurveSecondDerivative(const BezierPoints& points, float t) {
    return (points.c2 - points.c1 * 2 + points.a1) * (6 * (1 - t)) + (points.a2 - points.c2 * 2 + points.c1) * (6 * t);
}

float BezierPath3D::EstimateCurveLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float controlPolygon = Vector3::Distance(p0, p1) + Vector3::Distance(p1, p2) + Vector3::Distance(p2, p3);
    return 0.5f * controlPolygon + Vector3::Distance(p0, p3);
}

BezierPath3D::BezierPoints BezierPath3D::GetBezierPoints(int index) const {
    const int count = PointCount();
    // The test for fewer than 2 points also keeps the remainders below from dividing by zero.
    if (count < 2 || index < 0 || index >= 2 * count) {
        throw std::out_of_range(fmt::format("A path of {} points has no segment {}.", count, index));
    }
    // With 4 points, index 3 joins point 3 to point 0, and index 5 is segment 1 again.
    const Point& from = _points[index % count];
    const Point& to = _points[(index + 1) % count];
    return {from.position, from.rightControl, to.leftControl, to.position, from.normalOffset, to.normalOffset};
}

Vector3 BezierPath3D::Evaluate(int index, float progress) const {
    return EvaluateCurve(GetBezierPoints(index), progress);
}

Vector3 BezierPath3D::EvaluateDerivative(int index, float progress) const {
    return EvaluateDerivative(GetBezierPoints(index), progress);
}

Vector3 BezierPath3D::EvaluateSecondDerivative(int index, float progress) const {
    return EvaluateCurveSecondDerivative(GetBezierPoints(index), progress);
}

Vector3 BezierPath3D::EvaluateDirection(int index, float progress) const {
    return EvaluateDerivative(index, progress).Normalized();
}

// The shared module remembers the samples of one path only. Callers that alternate between paths
// using the reflection algorithm make it sample again at every switch, which a module of their own
// avoids.
Vector3 BezierPath3D::EvaluateNormal(int index, float progress) const {
    return EvaluateNormal(World::Get<NormalModule>(), index, progress);
}

Vector3 BezierPath3D::EvaluateNormal(NormalModule& module, int index, float progress) const {
    return module.GetNormal(*this, index, progress);
}

float BezierPath3D::EvaluateNormalOffset(int index, float progress) const {
    const BezierPoints points = GetBezierPoints(index);
    // From 350 to 10 degrees the middle is at 0, not at 180.
    return Math::LerpAngle(points.normalOffset1, points.normalOffset2, progress);
}

BezierPath3D::SegmentEnumerator BezierPath3D::GetEnumerator(float defaultMovement, int index, float progress) const {
    return {*this, defaultMovement, index, progress};
}

void BezierPath3D::UpdateControlsForAuto() {
    const int count = PointCount();
    if (count < 2) return;
    for (int i = 0; i < count; ++i) {
        Point& point = _points[i];
        // Adding count keeps the remainder from going negative at i = 0. Only positions are read
        // here and only controls are written, so the order of the points doesn't matter.
        const Vector3 prev = _points[(i + count - 1) % count].position;
        const Vector3 next = _points[(i + 1) % count].position;
        UpdateControlsForAuto(point, closed || i > 0 ? prev : JustBeyond(point.position, next),
                              closed || i < count - 1 ? next : JustBeyond(point.position, prev));
    }
}

void BezierPath3D::UpdateControlsForAuto(Point& point, Vector3 prev, Vector3 next) const {
    const Vector3 toPrev = prev - point.position;
    const Vector3 toNext = next - point.position;
    // The difference of the unit vectors gives both neighbours equal say in the direction, however
    // far away they are.
    const Vector3 direction = (toNext.Normalized() - toPrev.Normalized()).Normalized();
    // Both controls lie on one line through the point, which keeps the path smooth, but each
    // reaches in proportion to its own neighbour. With neighbours 10 behind and 20 ahead on a
    // straight line and a share of 0.3, they lie 3 behind and 6 ahead.
    point.leftControl = point.position - direction * (toPrev.Magnitude() * autoControlLength);
    point.rightControl = point.position + direction * (toNext.Magnitude() * autoControlLength);
}

std::shared_ptr<BezierPath3D> BezierPath3D::Clone() const {
    return std::make_shared<BezierPath3D>(*this);
}

}  // namespace Korvel
