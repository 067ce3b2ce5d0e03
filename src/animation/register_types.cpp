/*
 * Registers the level types first, then adds the two animation types to the same registry.
 */
#include "animation/register_types.h"

#include "animation/animation_reusable.h"
#include "animation/animator_adapter.h"
#include "level/register_types.h"

namespace Korvel {

void RegisterAnimationTypes(TypeRegistry& types) {
    RegisterLevelTypes(types);
    types.Add<Animation::AnimatorAdapter>("AnimatorAdapter").Add<AnimationReusable>("AnimationReusable");
}

}  // namespace Korvel
