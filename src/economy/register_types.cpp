#include "economy/register_types.h"

#include "frame/register_types.h"

namespace Korvel {

void RegisterEconomyTypes(TypeRegistry& types) {
    RegisterFrameTypes(types);
}

}  // namespace Korvel
