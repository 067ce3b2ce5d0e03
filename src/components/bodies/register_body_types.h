/*
 * Declares the function that adds the body components to a registry.
 */
#pragma once

namespace Korvel {

class TypeRegistry;

void RegisterBodyTypes(TypeRegistry& types);

}  // namespace Korvel
