/*
 * Declares the one call that registers the UI component types.
 */
#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::UI {

void RegisterUiTypes(TypeRegistry& types);

}  // namespace Korvel::UI
