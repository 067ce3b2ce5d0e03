/*
 * Creates safe references to pooled states; a recycled state fails `Get` and so never counts as
 * playing.
 */
#include "animation/animation_state.h"

#include "animation/a_animation.h"

namespace Korvel::Animation {

AnimationStateSafe AnimationState::ToSafeReference() {
    return AnimationStateSafe(this);
}

bool AnimationStateSafe::IsPlaying(const AAnimation& animation) const {
    return Get() && animation.IsPlaying(*state);
}

}  // namespace Korvel::Animation
