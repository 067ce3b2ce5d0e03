/*
 * Turns two of a piece's local end points into a road curve, either written into a path or sampled
 * at one point.
 */
#include "game/road/pieces/basic_road_piece.h"

#include "game/road/road_generator_component.h"

namespace Korvel::Runner {

void BasicRoadPiece::Describe(Fields<BasicRoadPiece>& fields) {
    fields.Add("endPoints", &BasicRoadPiece::endPoints).Add("roadCubicness", &BasicRoadPiece::roadCubicness);
}

void BasicRoadPiece::UpdateBezier(BezierPath3D& path, int endpoint1, int endpoint2) {
    const Pose pose = GetTransform().GetPose();
    RoadGeneratorComponent::UpdateBezier(path, pose * endPoints.at(endpoint1), pose * endPoints.at(endpoint2),
                                         roadCubicness);
}

// Uses the given pose instead of the object's own, so a piece can be sampled where it doesn't
// stand. A bad end point index throws from `at`.
Pose BasicRoadPiece::SampleFromPose(float percentage, const Pose& pose, int endpoint1, int endpoint2) {
    return RoadGeneratorComponent::SampleBezier(pose * endPoints.at(endpoint1), pose * endPoints.at(endpoint2),
                                                roadCubicness, percentage);
}

}  // namespace Korvel::Runner
