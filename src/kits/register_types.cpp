#include "kits/register_types.h"

#include "frame/register_types.h"
#include "kits/input/character_mappings.h"

namespace Korvel {

void RegisterKitTypes(TypeRegistry& types) {
    RegisterFrameTypes(types);

    types.Add<CharacterMappingScheme>("CharacterMappingScheme").Add<CharacterMappings>("CharacterMappings");
}

}  // namespace Korvel
