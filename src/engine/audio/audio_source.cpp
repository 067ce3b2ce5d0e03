/*
 * Plays a clip through the sound device, if there is one, and tracks its end by the clock, so that
 * `IsPlaying` works without a device. `Play` stops the previous sound first, and `OnLateFrame`
 * passes on changes of volume, mixer or group while it lasts.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/math/scalar.h"
#include "engine/core/world.h"

namespace Korvel {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::clip)
        .Add("loop", &AudioSource::loop)
        .Add("playOnEnable", &AudioSource::playOnEnable)
        .Add("volume", &AudioSource::volume)
        .Add("mixer", &AudioSource::mixer)
        .Add("group", &AudioSource::group);
}

void AudioSource::Play() {
    Stop();
    // Not `IsActiveAndEnabled`: a neighbour may play it from a callback that runs before this one's `OnEnable`.
    if (!clip || !Enabled() || !GetSceneObject().IsActiveInHierarchy()) return;
    // An endless end time keeps `IsPlaying` true for a loop until `Stop`.
    _endTime = loop ? std::numeric_limits<float>::infinity() : Time::UnscaledNow() + clip->Length();
    if (ISoundDevice* device = World::Find<ISoundDevice>()) _voice = device->Play(*clip, loop, Gain());
}

// Forgets the voice as it stops it, so that a second call doesn't reach the device.
void AudioSource::Stop() {
    _endTime = 0;
    if (_voice != ISoundDevice::NoVoice)
        World::Find<ISoundDevice>()->Stop(std::exchange(_voice, ISoundDevice::NoVoice));
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

// A sound that has run out leaves its `_voice` set until the next `Stop`, so the time is checked
// as well.
void AudioSource::OnLateFrame() {
    if (_voice != ISoundDevice::NoVoice && IsPlaying()) World::Find<ISoundDevice>()->SetGain(_voice, Gain());
}

float AudioSource::Gain() const {
    return Math::Clamp01(volume) * (mixer ? mixer->Gain(group) : 1);
}

}  // namespace Korvel
