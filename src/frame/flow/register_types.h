#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::HyperCasualSetup {

/// The context, the flow controller, its screens and its levels.
void RegisterFlowTypes(TypeRegistry& types);

}  // namespace Korvel::HyperCasualSetup
