/*
 * Declares the entry point for registering collider types with a registry.
 */
#pragma once

namespace Korvel {

class TypeRegistry;

void RegisterColliderTypes(TypeRegistry& types);

}  // namespace Korvel
