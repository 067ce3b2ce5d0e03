#include "animation/register_types.h"

#include "level/register_types.h"

namespace Korvel {

void RegisterAnimationTypes(TypeRegistry& types) {
    RegisterLevelTypes(types);
}

}  // namespace Korvel
