/*
 * Turns a stored road position into a live tracker, and describes the fields that road elements
 * share.
 */
#include "game/road/road_element.h"

#include "engine/core/fields/text_node.h"
#include "game/road/road_generator_component.h"

namespace Korvel::Runner {

void RoadElementData::Describe(Fields<RoadElementData>& fields) {
    // The tuple form `["road", 2, 0.5]` follows the order of these calls, so reordering them would
    // change what such text means.
    fields.Add("roadGenerator", &RoadElementData::roadGenerator)
        .Add("pieceIndex", &RoadElementData::pieceIndex)
        .Add("percentage", &RoadElementData::percentage)
        .ReadWith([](RoadElementData& place, const TextNode& text) { text.ReadTuple(place); });
}

// The reference must lead to a road, since the result is dereferenced unchecked. The road is built
// first because placing a tracker reads the curve of a built piece.
void RoadElementData::UpdateTracker(const Core::InitArgs& initData, RoadTracker& tracker) const {
    RoadGeneratorData& road = *initData.GetComponent<RoadGeneratorData>(roadGenerator);
    road.EnsureRoad(*initData.player);
    tracker.Update(road, pieceIndex, percentage);
}

RoadTracker RoadElementData::CreateTracker(const Core::InitArgs& initData) const {
    RoadTracker tracker;
    UpdateTracker(initData, tracker);
    return tracker;
}

void BaseRoadElementData::Describe(Fields<BaseRoadElementData>& fields) {
    fields.Base<BaseComponent>()
        .Add("rotation", &BaseRoadElementData::rotation)
        .Add("parentIndex", &BaseRoadElementData::parentIndex)
        .Add("roadGenerator", &BaseRoadElementData::roadGenerator);
}

}  // namespace Korvel::Runner
