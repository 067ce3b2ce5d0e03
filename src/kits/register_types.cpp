#include "kits/register_types.h"

#include "frame/register_types.h"
#include "kits/ai/register_types.h"
#include "kits/input/character_mappings.h"
#include "kits/navigation/register_types.h"
<<<<<<< HEAD
#include "kits/platformer/register_platformer_types.h"
=======
#include "kits/war/register_types.h"
>>>>>>> h/battles

namespace Korvel {

void RegisterKitTypes(TypeRegistry& types) {
    RegisterFrameTypes(types);

    types.Add<CharacterMappingScheme>("CharacterMappingScheme").Add<CharacterMappings>("CharacterMappings");
    Navigation::RegisterNavigationKitTypes(types);
    AI::RegisterAITypes(types);
<<<<<<< HEAD
    RegisterPlatformerTypes(types);
=======
    War::RegisterWarTypes(types);
>>>>>>> h/battles
}

}  // namespace Korvel
