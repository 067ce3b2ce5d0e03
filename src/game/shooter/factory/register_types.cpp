/*
 * Enters the factory's behaviours and components in the type registry, each under a text name that
 * matches its class name.
 */
#include "game/shooter/factory/register_types.h"

#include "game/shooter/factory/battery_factory.h"
#include "game/shooter/factory/battery_factory_gate.h"
#include "game/shooter/factory/battery_factory_menu.h"
#include "game/shooter/factory/battery_particle.h"
#include "game/shooter/factory/factory_cable.h"
#include "game/shooter/factory/factory_charger.h"
#include "game/shooter/factory/factory_tally.h"
#include "game/shooter/factory/move_texture.h"

namespace Korvel {

// The plain records ChargerData, FactoryPowerData and MoneyPercentageData have no entry here, as
// they are not behaviours but fields described by their own Describe.
void RegisterFactoryTypes(TypeRegistry& types) {
    using namespace Shooter;
    // Add can be chained, so the split into three statements only groups the entries.
    types.Add<BatteryFactoryGate>("BatteryFactoryGate")
        .Add<BatteryFactory>("BatteryFactory")
        .Add<FactoryCable>("FactoryCable")
        .Add<FactoryCharger>("FactoryCharger")
        .Add<BatteryParticle>("BatteryParticle")
        .Add<MoveTexture>("MoveTexture");
    types.Add<BatteryFactoryMenu>("BatteryFactoryMenu")
        .Add<BatteryFactoryMenuMoneySprite>("BatteryFactoryMenuMoneySprite")
        .Add<ArrowPercentage>("ArrowPercentage")
        .Add<DamageIndicator>("DamageIndicator")
        .Add<FactoryTally>("FactoryTally");
    types.Add<BatteryFactoryGateComponent>("BatteryFactoryGateComponent")
        .Add<BatteryFactoryComponent>("BatteryFactoryComponent");
}

}  // namespace Korvel
