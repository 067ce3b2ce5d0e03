#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::HyperCasualSetup::LevelEnergySystem {

/// The level energy and its menu extension.
void RegisterEnergyTypes(TypeRegistry& types);

}  // namespace Korvel::HyperCasualSetup::LevelEnergySystem
