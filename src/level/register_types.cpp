#include "level/register_types.h"

#include "foundation/register_types.h"

namespace Korvel {

void RegisterLevelTypes(TypeRegistry& types) {
    RegisterFoundationTypes(types);
}

}  // namespace Korvel
