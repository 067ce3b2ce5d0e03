#include "kits/war/register_types.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "kits/war/character.h"

namespace Korvel::War {

void RegisterWarTypes(TypeRegistry& types) {
    types.Add<WarManagerComponent>("WarManagerComponent").Add<Character>("WarCharacter").Add<Building>("Building");
}

}  // namespace Korvel::War
