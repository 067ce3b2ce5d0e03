/*
 * Declares the one call that registers the battery types.
 */
#pragma once

#include "engine/core/fields/type_registry.h"

namespace Korvel {

void RegisterBatteryTypes(TypeRegistry& types);

}  // namespace Korvel
