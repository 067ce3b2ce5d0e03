#include "effects/register_types.h"

#include "animation/register_types.h"
#include "geometry/register_types.h"

namespace Korvel {

void RegisterEffectTypes(TypeRegistry& types) {
    RegisterGeometryTypes(types);
    RegisterAnimationTypes(types);
}

}  // namespace Korvel
