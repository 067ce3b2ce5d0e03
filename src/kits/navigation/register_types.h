/*
 * Declares the function that enters the navigation kit's types in a registry.
 */
#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::Navigation {

void RegisterNavigationKitTypes(TypeRegistry& types);

}  // namespace Korvel::Navigation
