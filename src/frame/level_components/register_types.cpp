/*
 * Enters the frame's level components in the type registry, each under a fixed string name.
 */
#include "frame/level_components/register_types.h"

#include "frame/level_components/item_set_spawner_component.h"
#include "frame/level_components/level_achievement_component.h"
#include "frame/level_components/level_manager_component.h"
#include "frame/level_components/level_score_component.h"
#include "frame/level_components/prize_spawner_component.h"

namespace Korvel::HyperCasualSetup {

void RegisterFrameComponentTypes(TypeRegistry& types) {
    // What is registered is the ComponentDefinitionOf alias from each header, not the data class
    // that holds the behaviour. A new component needs both that alias and an entry here.
    types.Add<ItemSetSpawnerComponent>("ItemSetSpawnerComponent").Add<PrizeSpawnerComponent>("PrizeSpawnerComponent");
    types.Add<Components::LevelScoreComponent>("LevelScoreComponent")
        .Add<Components::LevelAchievementComponent>("LevelAchievementComponent")
        .Add<Components::LevelManagerComponent>("LevelManagerComponent");
}

}  // namespace Korvel::HyperCasualSetup
