#include "components/register_types.h"

#include "effects/register_types.h"

namespace Korvel {

void RegisterComponentTypes(TypeRegistry& types) {
    RegisterEffectTypes(types);
}

}  // namespace Korvel
