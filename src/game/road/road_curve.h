#pragma once

#include "geometry/paths/bezier_path_3d.h"

namespace Korvel::Runner {

/// The place at `percentage`, from 0 to 1, of an open path. Every segment has an equal share, whatever its length.
inline BezierPath3D::SegmentInfo PlaceOnCurve(const BezierPath3D& path, float percentage) {
    const int segmentCount = path.PointCount() - 1;
    const float segments = static_cast<float>(segmentCount) * Math::Clamp01(percentage);
    const int index = std::min(Math::FloorToInt(segments), segmentCount - 1);
    return {index, segments - static_cast<float>(index)};
}

/// Stands on the path, facing along it.
inline Pose PoseOnCurve(const BezierPath3D& path, BezierPath3D::SegmentInfo place) {
    const auto [index, progress] = place;
    return {path.Evaluate(index, progress),
            Quaternion::LookRotation(path.EvaluateDirection(index, progress), path.EvaluateNormal(index, progress))};
}

}  // namespace Korvel::Runner
