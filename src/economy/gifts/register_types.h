#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::HyperCasualSetup::UI {

/// The level-end gift and the prize menu.
void RegisterGiftTypes(TypeRegistry& types);

}  // namespace Korvel::HyperCasualSetup::UI
