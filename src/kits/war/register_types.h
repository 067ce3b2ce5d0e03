/*
 * Declares the single call that enters the war kit's types.
 */
#pragma once

namespace Korvel {
class TypeRegistry;
}

namespace Korvel::War {

void RegisterWarTypes(TypeRegistry& types);

}  // namespace Korvel::War
