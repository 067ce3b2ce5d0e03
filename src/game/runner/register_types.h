/*
 * Declares the call that adds the runner's types to a registry.
 */
#pragma once

namespace Korvel {

class TypeRegistry;

void RegisterRunnerTypes(TypeRegistry& types);

}  // namespace Korvel
