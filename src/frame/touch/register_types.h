/*
 * Declares the call that adds the touch components to a registry.
 */
#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::UI {

void RegisterTouchTypes(TypeRegistry& types);

}  // namespace Korvel::UI
