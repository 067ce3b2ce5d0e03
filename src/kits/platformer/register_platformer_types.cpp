/*
 * Makes the platformer kit's classes known to the type registry passed in, each under a string
 * equal to its class name, as one of the steps of RegisterKitTypes.
 */
#include "kits/platformer/register_platformer_types.h"

#include "engine/core/fields/type_registry.h"
#include "kits/platformer/ai/area_based_ai.h"
#include "kits/platformer/character/character_2d.h"
#include "kits/platformer/character/damage_handler_state.h"
#include "kits/platformer/combat/range_attack.h"
#include "kits/platformer/effects/character_effect.h"
#include "kits/platformer/movement/climb_from_corner.h"
#include "kits/platformer/movement/side_2d_jump.h"
#include "kits/platformer/movement/side_2d_move.h"
#include "kits/platformer/movement/surface_filter.h"
#include "kits/platformer/projectiles/projectile.h"

namespace Korvel {

void RegisterPlatformerTypes(TypeRegistry& types) {
    using namespace Platformer;
    using namespace Platformer::Character;
    // A derived class gets an entry of its own beside its base, as BombProjectile does beside
    // Projectile. The two using directives above let names from both namespaces stand here
    // unqualified, so a class added to the chain must not be ambiguous between them.
    types.Add<Character2D>("Character2D")
        .Add<GenericDamageHandler>("GenericDamageHandler")
        .Add<SurfaceFilter>("SurfaceFilter")
        .Add<Side2DMove>("Side2DMove")
        .Add<Side2DJump>("Side2DJump")
        .Add<ClimbFromCorner>("ClimbFromCorner")
        .Add<CriticEffect>("CriticEffect")
        .Add<KnockbackEffect>("KnockbackEffect")
        .Add<PushEffect>("PushEffect")
        .Add<SlowEffect>("SlowEffect")
        .Add<ColorEffect>("ColorEffect")
        .Add<Projectile>("Projectile")
        .Add<BombProjectile>("BombProjectile")
        .Add<MeleeAttack>("MeleeAttack")
        .Add<DashAttack>("DashAttack")
        .Add<RangeAttack>("RangeAttack")
        .Add<RangeModuleData>("RangeModuleData")
        .Add<DecoyModuleData>("DecoyModuleData")
        .Add<AreaBasedAIData>("AreaBasedAIData")
        .Add<AreaBasedAI>("AreaBasedAI");
}

}  // namespace Korvel
