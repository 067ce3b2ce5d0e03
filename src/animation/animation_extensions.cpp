/*
 * Plays clips on the clock of an `ActionManager` instead of the player's own. The player is told
 * to play the clip, then `Drive` freezes its state, and a timed action as long as the clip sets
 * the state's time from its progress.
 */
#include "animation/animation_extensions.h"

#include "engine/animator/clip_player.h"

namespace Korvel::Animation::AnimationExtensions {
namespace {

ActionManager::Action Drive(ClipState& state, ActionManager& actionManager) {
    // At speed 0 the player does not advance the clip itself, which would compete with the times
    // written below.
    state.speed = 0;
    const auto scrub = [](const ActionManager::UpdateParams& params) {
        if (const Ref<ClipState> driven = params.data.AsRef<ClipState>()) {
            // Progress 0.25 in a 2 second clip gives 0.5 seconds.
            driven->time = params.progress * driven->clip->length;
        }
    };
    return actionManager.DoTimedAction(state.clip->length, Unbound(scrub), {}, state);
}

}  // namespace

ActionManager::Action PlayState(ClipPlayer& animation, std::string_view anim, ActionManager& actionManager) {
    animation.Stop();
    return animation.Play(anim) ? Drive(*animation.FindState(anim), actionManager) : ActionManager::Action();
}

ActionManager::Action CrossFadeState(ClipPlayer& animation, std::string_view anim, ActionManager& actionManager,
                                     float fadeTime) {
    animation.CrossFade(anim, fadeTime);
    return Drive(*animation.FindState(anim), actionManager);
}

AnimatorStateInfo GetActiveStateInfo(const Animator& animator, int layer) {
    return animator.IsInTransition(layer) ? animator.NextState(layer) : animator.CurrentState(layer);
}

}  // namespace Korvel::Animation::AnimationExtensions
