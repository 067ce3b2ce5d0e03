#include "kits/register_types.h"

#include "frame/register_types.h"

namespace Korvel {

void RegisterKitTypes(TypeRegistry& types) {
    RegisterFrameTypes(types);
}

}  // namespace Korvel
