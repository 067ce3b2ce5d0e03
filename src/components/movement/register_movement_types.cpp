#include "components/movement/register_movement_types.h"

#include "components/movement/bezier_movement_component.h"
#include "components/movement/bezier_movement_debug_panel.h"
#include "components/movement/movement_module.h"

namespace Korvel {

void RegisterMovementTypes(TypeRegistry& types) {
    using namespace Core::Components;
    types.Add<MovementModule>("MovementModule");
    types.Add<PhysicalMovementModule>("PhysicalMovementModule");
    types.Add<HyperCasualSetup::BezierMovementComponent>("BezierMovementComponent")
        .Add<HyperCasualSetup::BezierMovementDebugPanel>("BezierMovementDebugPanel");
}

}  // namespace Korvel
