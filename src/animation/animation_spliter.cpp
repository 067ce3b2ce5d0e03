/*
 * Plays one animation and changes its speed at each division, so that the clip reaches the
 * division's fraction just as its duration runs out. `Start` sets up the caller's `Updater` and
 * applies the first division; each `Update` then moves on by at most one.
 */
#include "animation/animation_spliter.h"

#include "engine/core/fields/text_node.h"

namespace Korvel::Animation {

void AnimationSpliter::Division::Describe(Fields<Division>& fields) {
    fields.Add("duration", &Division::duration)
        .Add("aimationProgress", &Division::aimationProgress)
        .ReadWith([](Division& division, const TextNode& text) { text.ReadTuple(division); });
}

float AnimationSpliter::Updater::GetLastStatesDuration(const AnimationSpliter& splitter) const {
    // Throws for an index past the end, so `Update` must not be called again once it has returned
    // false.
    return splitter.divisions.at(currentIndex).duration;
}

void AnimationSpliter::Describe(Fields<AnimationSpliter>& fields) {
    fields.Add("animation", &AnimationSpliter::animation).Add("divisions", &AnimationSpliter::divisions);
}

void AnimationSpliter::Start(int track, AAnimation& player, Updater& updater, int startState) const {
    updater.state = player.SetAnimation(track, animation, false, 0)->ToSafeReference();
    updater.currentIndex = 0;
    updater.lastAnimStartTime = static_cast<float>(startState);
    updater.stateStartTime = Time::FixedNow();
    updater.animDuration = updater.state.Get()->Duration();
    // `ApplyState` reads the clip length and starting point, so both are set before it.
    ApplyState(updater, divisions.at(0));
}

bool AnimationSpliter::Update(AAnimation&, Updater& updater, bool& indexChanged) const {
    indexChanged = updater.LastStatesTime() >= updater.GetLastStatesDuration(*this);
    if (!indexChanged) return true;
    // `indexChanged` is true on this last call as well.
    if (++updater.currentIndex >= std::ssize(divisions)) return false;
    updater.stateStartTime = Time::FixedNow();
    ApplyState(updater, divisions[updater.currentIndex]);
    return true;
}

void AnimationSpliter::ApplyState(Updater& updater, const Division& division) const {
    // An instant division leaves its stretch of the clip to the next one.
    if (division.duration == 0) return;
    const float end = division.aimationProgress * updater.animDuration;
    if (const Ref<AnimationState> state = updater.state.Get()) {
        // For a 4 second clip, a first division up to 0.5 lasting 1 second runs at (2 - 0) / 1 =
        // 2. The next then starts from second 2.
        state->SetSpeed((end - updater.lastAnimStartTime) / division.duration);
    }
    updater.lastAnimStartTime = end;
}

}  // namespace Korvel::Animation
