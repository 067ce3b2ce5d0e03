/*
 * Declares the function that enters the platform types in a registry.
 */
#pragma once

namespace Korvel {

class TypeRegistry;

void RegisterPlatformTypes(TypeRegistry& types);

}  // namespace Korvel
