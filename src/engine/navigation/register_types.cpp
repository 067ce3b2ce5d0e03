/*
 * Adds NavMeshAgent to the registry it is given, under that name.
 */
#include "engine/navigation/register_types.h"

#include "engine/navigation/nav_mesh_agent.h"

namespace Korvel {

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Add<NavMeshAgent>("NavMeshAgent");
}

}  // namespace Korvel
