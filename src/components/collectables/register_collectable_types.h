/*
 * Declares the function that enters the collectable types in a registry.
 */
#pragma once

namespace Korvel {

class TypeRegistry;

void RegisterCollectableTypes(TypeRegistry& types);

}  // namespace Korvel
