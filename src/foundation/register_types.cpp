#include "foundation/register_types.h"

#include "engine/register_types.h"

namespace Korvel {

void RegisterFoundationTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
}

}  // namespace Korvel
