/*
 * Plays clips by name through a stack of fading states and a queue of those to follow. Each tick
 * moves the clocks and fades on, poses the object, and only then checks whether the clip has
 * ended, so that its last pose is applied before the next one begins. A clip's state is made once
 * and shared by the stack and the queue.
 */
#include "engine/animator/clip_player.h"

#include <algorithm>

#include "engine/core/fields/fields.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

void ClipPlayer::Describe(Fields<ClipPlayer>& fields) {
    fields.Base<MotionPlayer>().Add("clips", &ClipPlayer::clips).Add("autoPlay", &ClipPlayer::autoPlay);
}

Ref<ClipState> ClipPlayer::FindState(std::string_view name) {
    const auto clip = std::ranges::find_if(clips, [&](const auto& each) { return each && each->Name() == name; });
    if (clip == clips.end()) return nullptr;
    // States are matched by clip, so asking again gives the same clock. Each is allocated
    // separately, which keeps references to it valid as `_states` grows.
    for (const auto& state : _states) {
        if (state->clip == *clip) return *state;
    }
    ClipState& state = *_states.emplace_back(std::make_unique<ClipState>());
    state.clip = *clip;
    return state;
}

void ClipPlayer::AddClip(AnimationClip& clip) {
    if (std::ranges::count(clips, Ref(clip)) == 0) clips.emplace_back(clip);
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
    const Ref<ClipState> state = FindState(name);
    if (!state) return false;
    _queue.clear();
    Begin(*state, seconds);
    return true;
}

void ClipPlayer::PlayQueued(std::string_view name) {
    if (!IsPlaying()) {
        Play(name);
    } else if (const Ref<ClipState> state = FindState(name)) {
        _queue.push_back(state);
    }
}

void ClipPlayer::Stop() {
    _playing.Clear();
    _queue.clear();
}

void ClipPlayer::OnEnable() {
    MotionPlayer::OnEnable();
    if (!autoPlay || IsPlaying()) return;
    AddClip(*autoPlay);
    Play(autoPlay->Name());
}

void ClipPlayer::OnDisable() {
    if (!GetSceneObject().IsActiveInHierarchy()) Stop();
}

void ClipPlayer::Tick(float seconds) {
    if (!IsPlaying()) return;
    // Taken before `Fade`, since a fade that finishes in this tick must still be posed.
    const bool onlyLoops = !_playing.IsFading() && _playing.Newest()->clip->loop;
    for (const auto& entry : _playing) entry.item->time += seconds * entry.item->speed;
    _playing.Fade(seconds);
    if (!onlyLoops || WantsLoopPosed()) ApplyPose();
    if (!IsPlaying() || _playing.IsFading()) return;

    const ClipState& state = *_playing.Newest();
    // A looping clip never gets past this, so whatever is queued behind it waits until something
    // else ends it.
    if (state.clip->loop || state.speed == 0 || state.time < state.clip->length) return;
    _playing.Clear();
    if (_queue.empty()) return;
    Begin(*_queue.front(), 0);
    _queue.pop_front();
}

void ClipPlayer::Begin(ClipState& state, float fadeSeconds) {
    state.time = 0;
    state.speed = 1;
    // A clip has one clock, so it can't fade in over itself.
    const bool isPlaying = std::ranges::any_of(_playing, [&](const auto& entry) { return entry.item.Get() == &state; });
    // While A fades to B, a cross-fade back to A finds A in the stack and cuts to it at once.
    _playing.Push(state, isPlaying ? 0 : fadeSeconds);
    Mixer().AdoptOutsideChanges();
}

void ClipPlayer::ApplyPose() {
    for (const auto& [state, weight, fadeSeconds] : _playing) {
        const AnimationClip& clip = *state->clip;
        Mixer().Add(GetTransform(), clip, clip.TimeAfter(state->time / clip.length), weight);
    }
    Mixer().EndLayer(1);
    Mixer().Commit();
}

}  // namespace Korvel
