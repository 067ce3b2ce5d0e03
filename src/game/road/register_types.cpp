/*
 * Enters the road's types in the registry under fixed names, in two chains: first the scene
 * pieces, the generator asset and the tracker extension, then the level components.
 */
#include "game/road/register_types.h"

#include "game/road/pieces/basic_road_piece.h"
#include "game/road/pieces/line_3d_road_piece.h"
#include "game/road/pieces/road_piece_generator.h"
#include "game/road/road_generator_component.h"
#include "game/road/spawners/road_element_prefab_spawner_component.h"
#include "game/road/spawners/road_piece_multiple_prefab_spawner_component.h"
#include "game/road/tracker_extension.h"
#include "game/road/tracker_tester_component.h"

namespace Korvel {

void RegisterRoadTypes(TypeRegistry& types) {
    using namespace Runner;
    // The string is the registered name and carries no namespace, even for `TrackerExtension`,
    // which lives outside `Runner`.
    types.Add<BasicRoadPiece>("BasicRoadPiece")
        .Add<Line3DRoadPiece>("Line3DRoadPiece")
        .Add<RoadPieceGenerator>("RoadPieceGenerator")
        .Add<Tembrik::Helper::TrackerExtension>("TrackerExtension");

    // `RoadGeneratorComponent` and `BaseRoadElementComponent` are definitions around a data class,
    // so the definition is registered and not the data.
    types.Add<RoadGeneratorComponent>("RoadGeneratorComponent")
        .Add<BaseRoadElementComponent>("BaseRoadElementComponent")
        .Add<RoadElementPrefabSpawnerComponent>("RoadElementPrefabSpawnerComponent")
        .Add<RoadPieceMultiplePrefabSpawnerComponent>("RoadPieceMultiplePrefabSpawnerComponent")
        .Add<TrackerTesterComponent>("TrackerTesterComponent");
}

}  // namespace Korvel
