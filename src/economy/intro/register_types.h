#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::HyperCasualSetup {

/// The start-up scene's intro.
void RegisterIntroTypes(TypeRegistry& types);

}  // namespace Korvel::HyperCasualSetup
