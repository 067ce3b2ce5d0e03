/*
 * Enters the war kit's components, projectiles and AI attack types in the type registry, each
 * under a string name. The name is given separately from the type, so the two can differ:
 * `Character` goes in as "WarCharacter".
 */
#include "kits/war/register_types.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "kits/war/ai_attacks.h"
#include "kits/war/character.h"

namespace Korvel::War {

void RegisterWarTypes(TypeRegistry& types) {
    types.Add<WarManagerComponent>("WarManagerComponent").Add<Character>("WarCharacter").Add<Building>("Building");
    types.Add<FollowingProjectile>("FollowingProjectile").Add<TriggerProjectile>("TriggerProjectile");
    types.Add<AICharacterDetector>("AICharacterDetector")
        .Add<AIMeleeAttackComponent>("AIMeleeAttackComponent")
        .Add<AIRangeAttackComponent>("AIRangeAttackComponent")
        .Add<AIAttackRangeTrigger>("AIAttackRangeTrigger")
        .Add<AIAttackstate>("AIAttackstate");
}

}  // namespace Korvel::War
