/*
 * Declares the function that adds the page components to a registry.
 */
#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::UI {

void RegisterPageTypes(TypeRegistry& types);

}  // namespace Korvel::UI
