/*
 * Declares the function that adds the level-end types to a registry.
 */
#pragma once

#include "engine/core/fields/type_registry.h"

namespace Korvel {

void RegisterLevelEndTypes(TypeRegistry& types);

}  // namespace Korvel
