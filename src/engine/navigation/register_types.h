/*
 * Declares the navigation registration, needing only a forward declaration of the registry.
 */
#pragma once

namespace Korvel {

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace Korvel
