/*
 * Declares the one call that registers the factory's types by name.
 */
#pragma once

#include "engine/core/fields/type_registry.h"

namespace Korvel {

void RegisterFactoryTypes(TypeRegistry& types);

}  // namespace Korvel
