#pragma once

#include "engine/scene/component.h"
#include "game/road/pieces/road_piece.h"

namespace Korvel::Runner {

/// A piece with authored end points, joined by one Bezier segment. The curve ignores the piece's scale.
class BasicRoadPiece final : public Component, public IRoadPiece {
public:
    static void Describe(Fields<BasicRoadPiece>& fields);

    int EndPointCount() const override { return static_cast<int>(endPoints.size()); }
    Pose GetLocalEndPoint(int index) override { return endPoints.at(index); }
    void UpdateBezier(BezierPath3D& path, int endpoint1, int endpoint2) override;
    Pose SampleFromPose(float percentage, const Pose& pose, int endpoint1, int endpoint2) override;

    std::vector<Pose> endPoints;
    float roadCubicness = 0.3f;  ///< The length of the handles, as a share of the distance between the ends.
};

}  // namespace Korvel::Runner
