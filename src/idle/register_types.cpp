#include "idle/register_types.h"

#include "kits/register_types.h"

namespace Korvel {

void RegisterIdleTypes(TypeRegistry& types) {
    RegisterKitTypes(types);
}

}  // namespace Korvel
