/*
 * Runs the start, loop and end clips in one of two ways: through the clip player's own queue or,
 * with an `actionManager`, as timed actions where the end of the start clip starts the loop.
 * `_current` holds the running action and `_lastClip` the clip it belongs to. `OnEnable` reads
 * `_lastClip` to tell whether hiding cut the run short.
 */
#include "animation/animation_reusable.h"

#include "animation/animation_extensions.h"
#include "engine/animator/clip_player.h"

namespace Korvel {

void AnimationReusable::Describe(Fields<AnimationReusable>& fields) {
    fields.Add("animation", &AnimationReusable::animation)
        .Add("startClip", &AnimationReusable::startClip)
        .Add("loopClip", &AnimationReusable::loopClip)
        .Add("endClip", &AnimationReusable::endClip)
        .Add("fadeTime", &AnimationReusable::fadeTime);
}

void AnimationReusable::Stop() {
    if (!endClip) return StopAnimation();
    // The old action has to end first, or it would go on setting its clip's time under the end
    // clip.
    _current.Stop();
    _current = PlayAnimation(*endClip);
}

bool AnimationReusable::IsActive() const {
    // The handle is empty without a scheduler, so it counts only when there is one.
    return animation->Enabled() && animation->IsPlaying() && (!actionManager || !_current.IsFinished());
}

ActionManager::Action AnimationReusable::PlayAnimation(AnimationClip& clip) {
    animation->AddClip(clip);
    _lastClip = clip;
    if (actionManager) {
        return Animation::AnimationExtensions::CrossFadeState(*animation, clip.Name(), *actionManager, fadeTime);
    }
    animation->CrossFade(clip.Name(), fadeTime);
    return {};
}

void AnimationReusable::StopAnimation() {
    animation->Stop();
    _lastClip = nullptr;
    _current.Stop();
}

void AnimationReusable::OnPlay() {
    StopAnimation();
    if (startClip) _current = PlayAnimation(*startClip);
    if (!loopClip) return;

    if (!actionManager) {
        animation->AddClip(*loopClip);
        animation->PlayQueued(loopClip->Name());
        // After a start clip, `_lastClip` stays on that clip although the loop is queued;
        // `WasCutShort` allows for this by checking `loopClip` too.
        if (!startClip) _lastClip = loopClip;
    } else if (_current.IsFinished()) {
        _current = PlayAnimation(*loopClip);
    } else {
        _current.SetOnFinish(Bind(this, &AnimationReusable::OnStartClipFinished));
    }
}

void AnimationReusable::OnEnable() {
    if (!WasCutShort()) return;
    // Forgotten before anything else, so that the next enabling does not treat the same run as cut
    // short again.
    _lastClip = nullptr;
    _current.Stop();
    const Ref<AnimationClip> finalClip = FinalClip();
    if (!finalClip) return;
    // Played from its very end, the clip lays its last pose on the next tick and ends there.
    animation->AddClip(*finalClip);
    animation->Play(finalClip->Name());
    animation->FindState(finalClip->Name())->time = finalClip->length;
}

bool AnimationReusable::WasCutShort() const {
    if (!_lastClip || !animation || animation->IsPlaying()) return false;
    // A start clip followed by a loop is never the end of a run.
    if (_lastClip->loop || (_lastClip == startClip && loopClip)) return true;
    const Ref<ClipState> state = animation->FindState(_lastClip->Name());
    // A 2 second clip halted at 1.2 was cut short; one that stands at 2 had finished.
    return state && state->time < _lastClip->length;
}

Ref<AnimationClip> AnimationReusable::FinalClip() const {
    if (endClip) return endClip;
    return loopClip ? nullptr : startClip;
}

void AnimationReusable::OnStartClipFinished(const Value&, bool completed) {
    if (completed) _current = PlayAnimation(*loopClip);
}

}  // namespace Korvel
