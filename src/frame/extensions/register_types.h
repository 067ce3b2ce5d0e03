#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::HyperCasualSetup {

/// The components that fill parts of a menu from the game's state.
void RegisterMenuExtensionTypes(TypeRegistry& types);

}  // namespace Korvel::HyperCasualSetup
