/*
 * Declares the function that adds the movement types to a registry.
 */
#pragma once

namespace Korvel {

class TypeRegistry;

void RegisterMovementTypes(TypeRegistry& types);

}  // namespace Korvel
