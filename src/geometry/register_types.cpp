#include "geometry/register_types.h"

#include "level/register_types.h"

namespace Korvel {

void RegisterGeometryTypes(TypeRegistry& types) {
    RegisterLevelTypes(types);
}

}  // namespace Korvel
