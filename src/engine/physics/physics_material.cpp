/*
 * Hands friction and bounciness to the field list, each under its own name, by member pointer.
 */
#include "engine/physics/physics_material.h"

#include "engine/core/fields/fields.h"

namespace Korvel {

void PhysicsMaterial::Describe(Fields<PhysicsMaterial>& fields) {
    fields.Add("friction", &PhysicsMaterial::friction).Add("bounciness", &PhysicsMaterial::bounciness);
}

}  // namespace Korvel
