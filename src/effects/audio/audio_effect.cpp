/*
 * Plays a sound in three stages on one audio source. A play turns the frame callback on and starts
 * the start clip; a frame that finds the source silent starts the looping cycle clip; a stop turns
 * the callback off and plays the end clip. Both effects send their clips through `PlayClip`.
 */
#include "effects/audio/audio_effect.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

namespace Korvel {

void AAudioEffect::Describe(Fields<AAudioEffect>& fields) {
    fields.Add("audioSource", &AAudioEffect::audioSource);
}

void AAudioEffect::StopImmediately() {
    SetEnabled(false);
    audioSource->Stop();
}

bool AAudioEffect::IsActive() const {
    // Asks the source, not the enabled flag, so an effect that is playing out its end clip still
    // counts as active.
    return audioSource->IsPlaying();
}

float AAudioEffect::Volume() const {
    return audioSource->volume;
}

void AAudioEffect::SetVolume(float volume) {
    audioSource->volume = volume;
}

void AAudioEffect::OnCreate() {
    SetEnabled(false);
}

void AAudioEffect::PlayClip(const Ref<AudioClip>& clip, bool loop) {
    // A stage without a clip must still cut off the one before, or a looping cycle clip would play
    // on after `Stop`.
    if (!clip) return audioSource->Stop();
    audioSource->clip = clip;
    audioSource->loop = loop;
    audioSource->Play();
}

void AudioEffect::Describe(Fields<AudioEffect>& fields) {
    fields.Add("startClips", &AudioEffect::startClips)
        .Add("cycleClips", &AudioEffect::cycleClips)
        .Add("endClips", &AudioEffect::endClips)
        .Base<AAudioEffect>();
}

void AudioEffect::Play(const Clips& clips, bool loop) {
    PlayClip(clips.empty() ? nullptr : clips[Random::Range(0, static_cast<int>(clips.size()))], loop);
}

void AudioEffect::Stop() {
    // Comes with the end clip so that no later frame sees the source fall silent and starts the
    // cycle again.
    SetEnabled(false);
    Play(endClips, false);
}

void AudioEffect::OnCreate() {
    AAudioEffect::OnCreate();
    // Read once, before any play, so a later `SetVolume` lasts only until the next play.
    _defaultVolume = Volume();
}

void AudioEffect::OnPlay() {
    SetEnabled(true);
    SetVolume(_defaultVolume);
    Play(startClips, false);
}

void AudioEffect::OnFrame() {
    // With no cycle clips the source stays silent, and this repeats each frame until a stop.
    if (!audioSource->IsPlaying()) Play(cycleClips, true);
}

void DeprectedAudioEffect::Describe(Fields<DeprectedAudioEffect>& fields) {
    fields.Add("startClip", &DeprectedAudioEffect::startClip)
        .Add("cycleClip", &DeprectedAudioEffect::cycleClip)
        .Add("endClip", &DeprectedAudioEffect::endClip)
        .Base<AAudioEffect>();
}

void DeprectedAudioEffect::Stop() {
    SetEnabled(false);
    Play(endClip, false);
}

void DeprectedAudioEffect::OnPlay() {
    SetEnabled(true);
    SetVolume(1);
    Play(startClip, false);
}

void DeprectedAudioEffect::OnFrame() {
    if (!audioSource->IsPlaying()) Play(cycleClip, true);
}

}  // namespace Korvel
