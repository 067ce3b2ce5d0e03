/*
 * Adds the definitions of the 2D collider, the 3D collider and the collision-disabling component
 * to a type registry, each under its own text name.
 */
#include "components/colliders/register_collider_types.h"

#include "components/colliders/collider_3d_component.h"
#include "components/colliders/collider_component.h"
#include "components/colliders/disable_collision.h"

namespace Korvel {

void RegisterColliderTypes(TypeRegistry& types) {
    using namespace Core::Components;
    types.Add<ColliderComponent>("ColliderComponent");
    types.Add<Collider3DComponent>("Collider3DComponent");
    types.Add<DisableCollision>("DisableCollision");
}

}  // namespace Korvel
