/*
 * Declares the call that enters the relay components into a registry.
 */
#pragma once

namespace Korvel {

class TypeRegistry;

void RegisterRelayTypes(TypeRegistry& types);

}  // namespace Korvel
