#include "components/movement/register_movement_types.h"

#include "components/movement/movement_module.h"

namespace Korvel {

void RegisterMovementTypes(TypeRegistry& types) {
    using namespace Core::Components;
    types.Add<MovementModule>("MovementModule");
    types.Add<PhysicalMovementModule>("PhysicalMovementModule");
}

}  // namespace Korvel
