/*
 * Builds the player's convenience calls on the virtual `SetAnimation`, `AddAnimation` and
 * `GetCurrent`, so that an implementation gets them without code of its own. The overloads without
 * a track pass `defaultTrack` to those that take one. On creation, a renderer's visibility changes
 * are passed on as the player's own event.
 */
#include "animation/a_animation.h"

#include "engine/render/renderer.h"

namespace Korvel::Animation {

void AAnimation::Describe(Fields<AAnimation>& fields) {
    fields.Add("defaultTrack", &AAnimation::defaultTrack);
}

Ref<AnimationState> AAnimation::PlayAnimation(int track, int animationId, bool loop, float crossFadeTime) {
    return SetAnimation(track, animationId, loop, crossFadeTime);
}

Ref<AnimationState> AAnimation::QueueAnimation(int track, int animationId, bool loop) {
    return AddAnimation(track, animationId, loop);
}

Ref<AnimationState> AAnimation::PlayIfNotPlaying(int track, int animationId, bool loop) {
    const Ref<AnimationState> current = GetCurrent(track);
    // A match is returned untouched: its time and loop setting stay, whatever `loop` says here.
    return current && current->animationId == animationId ? current : SetAnimation(track, animationId, loop, 0);
}

Ref<AnimationState> AAnimation::PlayOrdered(int track, int anim1, int anim2, bool loopLast) {
    // Ids -1 and 5 start 5 at once; with both below 0 the track keeps what it plays.
    if (anim1 < 0) return anim2 < 0 ? nullptr : SetAnimation(track, anim2, loopLast, 0);
    Ref<AnimationState> first = SetAnimation(track, anim1, false, 0);
    // The first was started without looping, so that it can end and let this one follow.
    if (anim2 >= 0) AddAnimation(track, anim2, loopLast);
    return first;
}

Ref<AnimationState> AAnimation::PlayAnimation(int animationId, bool loop, float crossFadeTime) {
    return PlayAnimation(defaultTrack, animationId, loop, crossFadeTime);
}

Ref<AnimationState> AAnimation::PlayIfNotPlaying(int animationId, bool loop) {
    return PlayIfNotPlaying(defaultTrack, animationId, loop);
}

Ref<AnimationState> AAnimation::PlayOrdered(int anim1, int anim2, bool loopLast) {
    return PlayOrdered(defaultTrack, anim1, anim2, loopLast);
}

void AAnimation::OnCreate() {
    if (const Ref<Renderer> renderer = GetComponentInChildren<Renderer>()) {
        renderer->VisibilityChanged() += Bind(this, [this](bool visible) { VisibilityChanged(visible); });
    }
}

}  // namespace Korvel::Animation
