/*
 * Declares the one call that adds the presentation types to a registry.
 */
#pragma once

namespace Korvel {

class TypeRegistry;

void RegisterPresentationTypes(TypeRegistry& types);

}  // namespace Korvel
