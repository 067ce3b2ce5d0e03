#include "devtools/register_types.h"

#include "economy/register_types.h"
#include "kits/register_types.h"

namespace Korvel {

void RegisterDevtoolsTypes(TypeRegistry& types) {
    RegisterEconomyTypes(types);
    RegisterKitTypes(types);
}

}  // namespace Korvel
