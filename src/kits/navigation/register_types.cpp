/*
 * Adds the navigation kit's types to a registry, each under a text name spelled out apart from the
 * class, so renaming a class leaves its registered name unchanged.
 */
#include "kits/navigation/register_types.h"

#include "kits/navigation/base_navigation_character.h"
#include "kits/navigation/nav_mesh_component.h"

namespace Korvel::Navigation {

void RegisterNavigationKitTypes(TypeRegistry& types) {
    types.Add<NavMeshComponent>("NavMeshComponent")
        .Add<NavMeshArea>("NavMeshArea")
        .Add<MoveModule>("MoveModule")
        .Add<NavMeshMoveModule>("NavMeshMoveModule")
        .Add<StationaryMoveModule>("StationaryMoveModule")
        .Add<BaseNavigationCharacter>("BaseNavigationCharacter");
}

}  // namespace Korvel::Navigation
