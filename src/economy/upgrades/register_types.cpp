/*
 * Enters the upgrade menu and its extension in the type registry, each under its class name.
 */
#include "economy/upgrades/register_types.h"

#include "economy/upgrades/incremental_extension.h"

namespace Korvel::HyperCasualSetup {

void RegisterUpgradeTypes(TypeRegistry& types) {
    types.Add<UI::IncrementalMenu>("IncrementalMenu").Add<UI::IncrementalExtension>("IncrementalExtension");
}

}  // namespace Korvel::HyperCasualSetup
