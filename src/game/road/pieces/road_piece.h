#pragma once

#include "engine/core/math/pose.h"

namespace Korvel {
class BezierPath3D;
}

namespace Korvel::Runner {

/// A component on a piece's template that knows where the piece joins its neighbours and the curve in between.
///
/// An end point faces out of the piece: the start against the direction of travel, the end along it.
class IRoadPiece {
public:
    static constexpr int StartPoint = 0;
    static constexpr int EndPoint = 1;

    virtual ~IRoadPiece() = default;

    virtual int EndPointCount() const = 0;
    virtual Pose GetLocalEndPoint(int index) = 0;
    /// Fills `path` with the piece's curve, in the world.
    virtual void UpdateBezier(BezierPath3D& path, int endpoint1, int endpoint2) = 0;
    /// The pose at `percentage` of the curve, for a piece that stands at `pose`.
    virtual Pose SampleFromPose(float percentage, const Pose& pose, int endpoint1, int endpoint2) = 0;
};

/// The pose with its position scaled along each axis.
inline Pose Scaled(const Pose& pose, Vector3 scale) {
    return {Vector3::Scale(pose.position, scale), pose.rotation};
}

}  // namespace Korvel::Runner
