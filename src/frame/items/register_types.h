#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::HyperCasualSetup {

/// Items, and the ways of paying for them.
void RegisterItemTypes(TypeRegistry& types);

}  // namespace Korvel::HyperCasualSetup
