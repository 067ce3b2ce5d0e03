/*
 * Adds the energy module and its menu extension to a type registry in one call, each under its
 * class name.
 */
#include "economy/energy/register_types.h"

#include "economy/energy/level_energy_module.h"
#include "economy/energy/level_energy_ui_extension.h"

namespace Korvel::HyperCasualSetup::LevelEnergySystem {

void RegisterEnergyTypes(TypeRegistry& types) {
    types.Add<LevelEnergyModule>("LevelEnergyModule").Add<LevelEnergyUIExtension>("LevelEnergyUIExtension");
}

}  // namespace Korvel::HyperCasualSetup::LevelEnergySystem
