/*
 * Plays one animator state in timed stretches: a division says how many seconds its stretch lasts
 * and what fraction of the clip has been reached when it ends. Start resets the caller's Updater
 * and begins the first division; Update, called repeatedly with that same Updater, moves to the
 * next when its time is up. The splitter itself is const throughout, so all progress lives in the
 * Updater.
 */
#include "animation/animator_splitter.h"

#include "animation/animation_extensions.h"
#include "engine/core/fields/text_node.h"

namespace Korvel::Animation {
namespace {

constexpr float FadeSeconds = 0.07f;

}  // namespace

void AnimatorSplitter::Division::Describe(Fields<Division>& fields) {
    // A division can also be written as plain text, which is read as a tuple of these fields.
    fields.Add("duration", &Division::duration)
        .Add("animationProgress", &Division::animationProgress)
        .ReadWith([](Division& division, const TextNode& text) { text.ReadTuple(division); });
}

float AnimatorSplitter::Updater::GetLastStatesDuration(const AnimatorSplitter& splitter) const {
    // Uses at(), so calling Update again after it has returned false throws instead of reading
    // past the end.
    return splitter.divisions.at(currentIndex).duration / speed;
}

void AnimatorSplitter::Describe(Fields<AnimatorSplitter>& fields) {
    fields.Add("animation", &AnimatorSplitter::animation)
        .Add("animationSpeed", &AnimatorSplitter::animationSpeed)
        .Add("layer", &AnimatorSplitter::layer)
        .Add("divisions", &AnimatorSplitter::divisions);
}

void AnimatorSplitter::Start(const Ref<Animator>& animator, Updater& updater, float attackSpeed) const {
    updater = {};
    updater.stateStartTime = Time::Now();
    updater.speed = attackSpeed;
    updater.animationDuration = 1;
    if (!HasAnimation()) return;

    animator->CrossFadeSeconds(animation, FadeSeconds, layer, 0);
    animator->SetFloat(animationSpeed, 1);
    // A step of no time makes the animator take up the cross-fade, so that the state read next is
    // the one just requested.
    animator->Advance(0);
    const AnimatorStateInfo state = AnimationExtensions::GetActiveStateInfo(*animator, layer);
    // ApplySpeed turns clip fractions into seconds with this, so it must be set first.
    updater.animationDuration = state.length / state.speed;
    ApplySpeed(updater, *animator, divisions.at(0));
}

bool AnimatorSplitter::Update(const Ref<Animator>& animator, Updater& updater, bool& indexChanged) const {
    // After FinishCurrentState the elapsed time is infinite, so this holds for any finite
    // duration.
    indexChanged = updater.LastStatesTime() >= updater.GetLastStatesDuration(*this);
    if (!indexChanged) return true;
    // A call moves on by one division at most, so even a division of zero length takes a call of
    // its own. On the final false, indexChanged is true as well.
    if (++updater.currentIndex >= std::ssize(divisions)) return false;
    updater.stateStartTime = Time::Now();
    if (HasAnimation()) ApplySpeed(updater, *animator, divisions[updater.currentIndex]);
    return true;
}

void AnimatorSplitter::ApplySpeed(Updater& updater, Animator& animator, const Division& division) const {
    // An instant division leaves its stretch of the clip to the next one.
    if (division.duration == 0) return;
    // With a 2 s clip, progress 0.5, a duration of 0.5 and speed 2, a first division must cover 1
    // s of clip in 0.25 s, so the parameter becomes 4.
    const float end = division.animationProgress * updater.animationDuration;
    animator.SetFloat(animationSpeed, (end - updater.lastAnimStartTime) / (division.duration / updater.speed));
    updater.lastAnimStartTime = end;
}

}  // namespace Korvel::Animation
