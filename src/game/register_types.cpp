#include "game/register_types.h"

#include "economy/register_types.h"
#include "kits/register_types.h"

namespace Korvel {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterEconomyTypes(types);
    RegisterKitTypes(types);
}

}  // namespace Korvel
