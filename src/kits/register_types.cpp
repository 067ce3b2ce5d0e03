/*
 * Gathers the kits' type registrations into one call that fills a single registry: the frame
 * types, the two input mapping types, then navigation, AI and the platformer kit.
 */
#include "kits/register_types.h"

#include "frame/register_types.h"
#include "kits/ai/register_types.h"
#include "kits/input/character_mappings.h"
#include "kits/navigation/register_types.h"
#include "kits/platformer/register_platformer_types.h"

namespace Korvel {

void RegisterKitTypes(TypeRegistry& types) {
    RegisterFrameTypes(types);

    types.Add<CharacterMappingScheme>("CharacterMappingScheme").Add<CharacterMappings>("CharacterMappings");
    Navigation::RegisterNavigationKitTypes(types);
    AI::RegisterAITypes(types);
    RegisterPlatformerTypes(types);
}

}  // namespace Korvel
