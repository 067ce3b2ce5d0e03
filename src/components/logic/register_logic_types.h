/*
 * Declares the call that adds the logic components to a registry.
 */
#pragma once

namespace Korvel {

class TypeRegistry;

void RegisterLogicTypes(TypeRegistry& types);

}  // namespace Korvel
