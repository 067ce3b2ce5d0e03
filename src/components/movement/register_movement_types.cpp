/*
 * Adds the movement components and the Bezier debug panel to a type registry, each under a fixed
 * name.
 */
#include "components/movement/register_movement_types.h"

#include "components/movement/bezier_movement_component.h"
#include "components/movement/bezier_movement_debug_panel.h"
#include "components/movement/movement_3d_component.h"
#include "components/movement/movement_module.h"
#include "components/movement/pose_to_pose_movement_component.h"

namespace Korvel {

void RegisterMovementTypes(TypeRegistry& types) {
    using namespace Core::Components;
    types.Add<MovementModule>("MovementModule");
    // Shares its data class with MovementModule, so the type and its name are what tell the two
    // apart in the registry.
    types.Add<PhysicalMovementModule>("PhysicalMovementModule");
    types.Add<HyperCasualSetup::BezierMovementComponent>("BezierMovementComponent")
        .Add<HyperCasualSetup::BezierMovementDebugPanel>("BezierMovementDebugPanel");
    types.Add<Movement3DComponent>("Movement3DComponent")
        .Add<PoseToPoseMovementComponent>("PoseToPoseMovementComponent");
}

}  // namespace Korvel
