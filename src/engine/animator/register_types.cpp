/*
 * Registers six classes under strings equal to their class names; asset text finds its class by
 * such a string, so renaming one breaks content that spells it.
 */
#include "engine/animator/register_types.h"

#include "engine/animator/animator.h"
#include "engine/animator/clip_player.h"
#include "engine/tween/path_follower.h"

namespace Korvel {

void RegisterAnimatorTypes(TypeRegistry& types) {
    types.Add<AnimationClip>("AnimationClip")
        .Add<AnimatorController>("AnimatorController")
        .Add<Animator>("Animator")
        .Add<ClipPlayer>("ClipPlayer")
        .Add<WaypointPath>("WaypointPath")
        .Add<PathFollower>("PathFollower");
}

}  // namespace Korvel
