#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::HyperCasualSetup::BoxOpening {

/// The box opening menu, its cards and their layout.
void RegisterBoxTypes(TypeRegistry& types);

}  // namespace Korvel::HyperCasualSetup::BoxOpening
