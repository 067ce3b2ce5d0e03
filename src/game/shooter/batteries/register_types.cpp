/*
 * Adds the battery types to the registry under the names they are looked up by.
 */
#include "game/shooter/batteries/register_types.h"

#include "game/shooter/batteries/battery.h"
#include "game/shooter/batteries/battery_component.h"
#include "game/shooter/batteries/battery_controller.h"

namespace Korvel {

void RegisterBatteryTypes(TypeRegistry& types) {
    using namespace Shooter;
    // The level component is registered through its definition, BatteryComponent, not through
    // BatteryComponentData.
    types.Add<Battery>("Battery").Add<BatteryController>("BatteryController").Add<BatteryComponent>("BatteryComponent");
}

}  // namespace Korvel
