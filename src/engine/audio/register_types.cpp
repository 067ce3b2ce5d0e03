/*
 * Registers the sound and vibration types by name, and `AudioClip` by its file ending, since a
 * clip is made from a WAV file.
 */
#include "engine/audio/register_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/haptics.h"

namespace Korvel {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioSource>("AudioSource")
        .Add<AudioMixer>("AudioMixer")
        .Add<HapticPattern>("HapticPattern")
        .AddImporter(".wav", AudioClip::Import);
}

}  // namespace Korvel
