/*
 * Adds the single and the multiple prefab spawner to a type registry, each under a string equal to
 * its type's name.
 */
#include "components/spawners/register_spawner_types.h"

#include "components/spawners/multiple_prefab_spawner_component.h"
#include "components/spawners/prefab_spawner_component.h"

namespace Korvel {

void RegisterSpawnerTypes(TypeRegistry& types) {
    using namespace Core::Components;
    types.Add<PrefabSpawnerComponent>("PrefabSpawnerComponent");
    types.Add<MultiplePrefabSpawnerComponent>("MultiplePrefabSpawnerComponent");
}

}  // namespace Korvel
