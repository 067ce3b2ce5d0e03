/*
 * Declares the function that adds the overlay components to a registry.
 */
#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::UI {

void RegisterOverlayTypes(TypeRegistry& types);

}  // namespace Korvel::UI
