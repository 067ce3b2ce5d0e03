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
    _current.Stop();
    _current = PlayAnimation(*endClip);
}

bool AnimationReusable::IsActive() const {
    return animation->Enabled() && animation->IsPlaying() && (!actionManager || !_current.IsFinished());
}

ActionManager::Action AnimationReusable::PlayAnimation(AnimationClip& clip) {
    animation->AddClip(clip);
    if (actionManager) {
        return Animation::AnimationExtensions::CrossFadeState(*animation, clip.Name(), *actionManager, fadeTime);
    }
    animation->CrossFade(clip.Name(), fadeTime);
    return {};
}

void AnimationReusable::StopAnimation() {
    animation->Stop();
    _current.Stop();
}

void AnimationReusable::OnPlay() {
    StopAnimation();
    if (startClip) _current = PlayAnimation(*startClip);
    if (!loopClip) return;

    if (!actionManager) {
        animation->AddClip(*loopClip);
        animation->PlayQueued(loopClip->Name());
    } else if (_current.IsFinished()) {
        _current = PlayAnimation(*loopClip);
    } else {
        _current.SetOnFinish(Bind(this, &AnimationReusable::OnStartClipFinished));
    }
}

void AnimationReusable::OnStartClipFinished(const Value&, bool completed) {
    if (completed) _current = PlayAnimation(*loopClip);
}

}  // namespace Korvel
