#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::HyperCasualSetup {

/// The upgrade menus.
void RegisterUpgradeTypes(TypeRegistry& types);

}  // namespace Korvel::HyperCasualSetup
