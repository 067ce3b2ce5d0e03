/*
 * Enters the level-end types in a type registry, each under a name given as text.
 * `RegisterLevelEndTypes` adds them in two chains to the registry it is handed and keeps no state
 * of its own.
 */
#include "game/shooter/level_end/register_types.h"

#include "game/shooter/level_end/empty_road_visibility.h"
#include "game/shooter/level_end/end_piece_spawner_component.h"
#include "game/shooter/level_end/game_over_score_extension.h"
#include "game/shooter/level_end/level_end.h"
#include "game/shooter/level_end/level_end_component.h"
#include "game/shooter/level_end/level_end_menu.h"
#include "game/shooter/level_end/time_up_notice.h"
#include "game/shooter/level_end/zorvex_ad_analytic_references.h"

namespace Korvel {

void RegisterLevelEndTypes(TypeRegistry& types) {
    using namespace Shooter;
    // The names are plain strings, so renaming a class leaves its registered name as it was;
    // whatever looks a type up by name depends on that string.
    types.Add<EndPieceSpawnerData>("EndPieceSpawnerData")
        .Add<EndPieceSpawnerComponent>("EndPieceSpawnerComponent")
        .Add<EmptyRoadVisibility>("EmptyRoadVisibility");
    types.Add<LevelEndComponent>("LevelEndComponent")
        .Add<LevelEnd>("LevelEnd")
        .Add<LevelEndMenu>("LevelEndMenu")
        .Add<TimeUpNotice>("TimeUpNotice")
        .Add<GameOverScoreExtension>("GameOverScoreExtension")
        .Add<ZorvexAdAnalyticReferences>("ZorvexAdAnalyticReferences");
}

}  // namespace Korvel
