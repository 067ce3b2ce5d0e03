/*
 * Creates the prefab's object under the player, works out a pose on the road and sets the object
 * there with its own offset and scale. The object stays inactive until it is placed, and a road
 * element on it receives its tracker last. Without a road element, one scratch tracker shared
 * through the world serves, and each use overwrites the last.
 */
#include "game/road/spawners/road_element_prefab_spawner_component.h"

#include "engine/core/world.h"
#include "level/model/component_extension.h"
#include "level/player/level_player.h"

namespace Korvel::Runner {
namespace {

/// Serves every object that needs a road pose only once.
struct AnchorScratch {
    RoadTracker tracker;
};

}  // namespace

void RoadElementPrefabSpawnerData::Describe(Fields<RoadElementPrefabSpawnerData>& fields) {
    fields.Base<PrefabSpawnerData>().Add("roadElementData", &RoadElementPrefabSpawnerData::roadElementData);
}

Pose RoadElementPrefabSpawnerData::CurrentPos() {
    // Valid only until another spawner works out an anchor, since they write to the same tracker.
    return World::Get<AnchorScratch>().tracker.Current();
}

void RoadElementPrefabSpawnerData::Start(const InitArgs& args) {
    const SceneObject& object = PlaceOnRoad(args);
    if (const auto extension = object.GetComponent<Core::Components::IComponentExtension>()) extension->Start(args);
}

Pose RoadElementPrefabSpawnerData::CalculateAnchorPose(const InitArgs& args) const {
    roadElementData.UpdateTracker(args, World::Get<AnchorScratch>().tracker);
    return CurrentPos();
}

SceneObject& RoadElementPrefabSpawnerData::PlaceOnRoad(const InitArgs& args) {
    SceneObject& object = Instantiate(res->GetSceneObject(), {.parent = args.player->GetTransform(), .active = false});
    const auto element = object.GetComponent<IRoadElement>();
    const RoadTracker tracker = element ? roadElementData.CreateTracker(args) : RoadTracker();
    const Pose anchor = element ? tracker.Current() : CalculateAnchorPose(args);

    _instance = object.GetTransform();
    // The anchor comes first, so the offset turns with the road and x stays sideways in a bend.
    _instance->SetPose(anchor * LocalOffset());
    _instance->SetLocalScale(_scale);
    object.SetActive(true);
    if (element) element->SetTracker(*args.player, tracker, LocalOffset());
    return object;
}

}  // namespace Korvel::Runner
