/*
 * Declares the call that adds the widget types to a registry.
 */
#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::UI {

void RegisterWidgetTypes(TypeRegistry& types);

}  // namespace Korvel::UI
