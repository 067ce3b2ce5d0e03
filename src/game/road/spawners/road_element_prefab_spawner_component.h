#pragma once

#include "components/spawners/prefab_spawner_component.h"
#include "game/road/road_element.h"

namespace Korvel::Runner {

/// Places one object at a road position. Its own position and rotation are an offset from there: x to the side, y up
/// and z along the road. An `IRoadElement` on the object's root gets a tracker.
class RoadElementPrefabSpawnerData : public Core::Components::PrefabSpawnerData {
public:
    static void Describe(Fields<RoadElementPrefabSpawnerData>& fields);

    /// Where the last anchor pose was worked out, by any spawner.
    static Pose CurrentPos();

    void Start(const InitArgs& args) override;

    /// The road generator, so that it starts first.
    ElementReference Parent() const override { return roadElementData.roadGenerator; }
    void SetParent(ElementReference) override {}

    /// The road's pose at the road position.
    Pose CalculateAnchorPose(const InitArgs& args) const;
    /// The same, with the offset.
    Pose CalculatePose(const InitArgs& args) const { return CalculateAnchorPose(args) * LocalOffset(); }

    RoadElementData roadElementData;

protected:
    /// All of `Start` but starting the object's extension.
    SceneObject& PlaceOnRoad(const InitArgs& args);

private:
    Pose LocalOffset() const { return {position, _rotation}; }
};
using RoadElementPrefabSpawnerComponent = Core::ComponentDefinitionOf<RoadElementPrefabSpawnerData>;

}  // namespace Korvel::Runner
