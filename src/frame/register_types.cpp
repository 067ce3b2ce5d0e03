#include "frame/register_types.h"

#include "components/register_types.h"

namespace Korvel {

void RegisterFrameTypes(TypeRegistry& types) {
    RegisterComponentTypes(types);
}

}  // namespace Korvel
