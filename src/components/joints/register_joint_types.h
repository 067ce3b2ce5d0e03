/*
 * Declares the entry point for registering joint types with a registry.
 */
#pragma once

namespace Korvel {

class TypeRegistry;

void RegisterJointTypes(TypeRegistry& types);

}  // namespace Korvel
