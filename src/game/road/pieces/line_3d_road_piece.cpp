/*
 * Makes the Bezier path of a `Line3D` serve as a road piece. First use goes through `EnsureInit`,
 * which fixes the line-to-piece matrix, writes the path if the simple setup asks for it and levels
 * the ends if told to. From then on, end points and samples pass through the cached matrix into
 * the piece's own space, while `UpdateBezier` goes straight from the line to the world.
 */
#include "game/road/pieces/line_3d_road_piece.h"

#include "game/road/road_curve.h"
#include "geometry/meshes/line_3d.h"

namespace Korvel::Runner {

void Line3DRoadPiece::SimpleSetup::Describe(Fields<SimpleSetup>& fields) {
    fields.Add("enabled", &SimpleSetup::enabled)
        .Add("length", &SimpleSetup::length)
        .Add("deltaHeight", &SimpleSetup::deltaHeight)
        .Add("turnDegree", &SimpleSetup::turnDegree);
}

// Puts half the length on each side of the corner, then shifts both points so that their midpoint
// is the line's origin. With length 10, a turn of 90 and no height, the ends (0, 0, -5) and (5, 0,
// 0) become (-2.5, 0, -2.5) and (2.5, 0, 2.5), with handles 3 long. `deltaHeight` raises the end
// but not the headings, so a slope starts and finishes level.
void Line3DRoadPiece::SimpleSetup::Apply(Line3D& line) const {
    const float turn = turnDegree * Math::Deg2Rad;
    const Vector3 exit(std::sin(turn), 0, std::cos(turn));
    const Vector3 start = Vector3::Back() * (length / 2);
    const Vector3 end = exit * (length / 2) + Vector3::Up() * deltaHeight;
    const auto pointAt = [&](Vector3 position, Vector3 heading) {
        const Vector3 centred = position - (start + end) / 2;
        const Vector3 handle = heading * (c_cubicness * length);
        return BezierPath3D::Point{centred, centred - handle, centred + handle};
    };

    if (!line.path) line.path = std::make_shared<BezierPath3D>();
    line.path->Points() = {pointAt(start, Vector3::Forward()), pointAt(end, exit)};
    line.path->controlMode = BezierPath3D::ControlMode::Mirrored;
    line.SetDirty();
}

void Line3DRoadPiece::Describe(Fields<Line3DRoadPiece>& fields) {
    fields.Add("line", &Line3DRoadPiece::line)
        .Add("endOffset", &Line3DRoadPiece::endOffset)
        .Add("alignEndPoints", &Line3DRoadPiece::alignEndPoints)
        .Add("simpleSetup", &Line3DRoadPiece::simpleSetup);
}

void Line3DRoadPiece::EnsureInit() {
    if (std::exchange(_initialized, true)) return;
    // Computed once: moving the whole piece cancels out of the product, but moving the line within
    // the piece would not.
    CalculateLineToLocalMatrix();
    if (simpleSetup.enabled) simpleSetup.Apply(*line);
    // A template is aligned too: the road is chained from its end points, which must be those of its copies.
    alignEndPoints ? AlignEndPoints() : RebuildLine();
}

void Line3DRoadPiece::AlignEndPoints() {
    line->AlignEndPoints();
    line->SetDirty();
    RebuildLine();
}

void Line3DRoadPiece::OnChildDisabled() {
    if (alignEndPoints) AlignEndPoints();
}

Pose Line3DRoadPiece::GetLocalEndPoint(int index) {
    EnsureInit();
    const bool isEnd = index == EndPoint;
    return LineToLocal(BezierPose(isEnd ? Path().PointCount() - 1 : 0, endOffset, !isEnd));
}

void Line3DRoadPiece::UpdateBezier(BezierPath3D& path, int, int) {
    EnsureInit();
    const Matrix4x4& toWorld = line->GetTransform().LocalToWorld();
    BezierPath3D::PointList& points = path.Points();
    points = Path().Points();
    for (BezierPath3D::Point& point : points) {
        for (Vector3* place : {&point.position, &point.leftControl, &point.rightControl}) {
            *place = toWorld.MultiplyPoint3x4(*place);
        }
    }
    points.at(0).position = path.Evaluate(0, endOffset);
    points.back().position = path.Evaluate(path.PointCount() - 2, 1 - endOffset);
    path.controlMode = Path().controlMode;
    path.normalAlgorithm = Path().normalAlgorithm;
}

Pose Line3DRoadPiece::SampleFromPose(float percentage, const Pose& pose, int, int) {
    if (!line) return pose;
    // Has to follow the check of `line`, which it dereferences, and come before that of the path,
    // which the simple setup may create.
    EnsureInit();
    if (!line->path || Path().PointCount() < 2) return pose;
    const Pose local = LineToLocal(PoseOnCurve(Path(), PlaceOnCurve(Path(), percentage)));
    return pose * Scaled(local, GetTransform().LocalScale());
}

const BezierPath3D& Line3DRoadPiece::Path() const {
    if (!line->path) throw InvalidOperation("The line of a road piece has no path.");
    return *line->path;
}

void Line3DRoadPiece::CalculateLineToLocalMatrix() {
    _lineToLocal = GetTransform().WorldToLocal() * line->GetTransform().LocalToWorld();
}

void Line3DRoadPiece::RebuildLine() {
    // A template's path is enough for end points and samples, so no mesh is built for it.
    if (GetSceneObject().IsTemplate()) return;
    line->EnsureInitialization();
    line->ReconstructImmediate();
}

// `progress` runs inwards from point `index`: along the segment after it when `reversed`, else
// along the one before. Heading and up are taken at the point itself, not at the trimmed place.
Pose Line3DRoadPiece::BezierPose(int index, float progress, bool reversed) {
    const BezierPath3D& path = Path();
    const Vector3 direction = path.EvaluateDerivative(index, 0);
    const Vector3 up = path.EvaluateNormal(_normalCaluclator, index, 0);
    if (reversed) return {path.Evaluate(index, progress), Quaternion::LookRotation(-direction, up)};
    return {path.Evaluate(index - 1, 1 - progress), Quaternion::LookRotation(direction, up)};
}

Pose Line3DRoadPiece::LineToLocal(const Pose& pose) const {
    return {_lineToLocal.MultiplyPoint3x4(pose.position), _lineToLocal.Rotation() * pose.rotation};
}

}  // namespace Korvel::Runner
