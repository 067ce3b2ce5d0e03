/*
 * Spawns the objects at once around this component's own position and rotation, and queues an
 * action that later hangs them under a piece of the road. The piece is looked up only in that
 * action, through the generator among the siblings and `parentIndex`.
 */
#include "game/road/spawners/road_piece_multiple_prefab_spawner_component.h"

#include "game/road/road_generator_component.h"
#include "level/model/component_extension.h"
#include "level/player/level_player.h"

namespace Korvel::Runner {

using Core::Components::IComponentExtension;

void RoadPieceMultiplePrefabSpawnerData::Describe(Fields<RoadPieceMultiplePrefabSpawnerData>& fields) {
    fields.Base<Wired>().Add("objects", &RoadPieceMultiplePrefabSpawnerData::objects);
    DescribeSpawning(fields);
}

void RoadPieceMultiplePrefabSpawnerData::Start(const InitArgs& args) {
    args.player->FixedRoutineManager().DoAction(Bind(this, &RoadPieceMultiplePrefabSpawnerData::DelayedStart));
    StartSpawner(args, {position, rotation});
}

Ref<IComponentExtension> RoadPieceMultiplePrefabSpawnerData::ExtensionOf(const Ref<Component>& instance) const {
    return instance->GetComponent<IComponentExtension>();
}

void RoadPieceMultiplePrefabSpawnerData::DelayedStart(bool complete) {
    if (!complete) return;
    const auto road = Siblings().At(roadGenerator).Cast<RoadGeneratorData>();
    Transform& piece = road->items.at(parentIndex).instance->GetTransform();
    for (const ObjectReference& object : objects) {
        // Keeping the local pose shifts the object in the world: one spawned at local z 2 ends up
        // at z 2 of the piece.
        if (object.instance) object.instance->GetTransform().SetParent(piece, Keep::LocalPose);
    }
}

}  // namespace Korvel::Runner
