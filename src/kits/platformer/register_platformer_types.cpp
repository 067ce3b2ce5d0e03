#include "kits/platformer/register_platformer_types.h"

#include "engine/core/fields/type_registry.h"
#include "kits/platformer/character/character_2d.h"
#include "kits/platformer/character/damage_handler_state.h"
#include "kits/platformer/movement/surface_filter.h"

namespace Korvel {

void RegisterPlatformerTypes(TypeRegistry& types) {
    using namespace Platformer;
    using namespace Platformer::Character;
    types.Add<Character2D>("Character2D")
        .Add<GenericDamageHandler>("GenericDamageHandler")
        .Add<SurfaceFilter>("SurfaceFilter");
}

}  // namespace Korvel
