#pragma once

#include <string>

#include "engine/audio/sound_device.h"
#include "engine/scene/behaviour.h"

namespace Korvel {

class AudioMixer;

/// Plays one clip at a time, the same wherever its object is. It runs on real time, so pausing the game doesn't hold
/// it; disabling or hiding it stops it.
class AudioSource final : public Behaviour {
public:
    static void Describe(Fields<AudioSource>& fields);

    /// Starts `clip` from its beginning. Does nothing while disabled or hidden.
    void Play();
    void Stop();
    /// Follows the clip's length on the engine's clock, whether or not anything can be heard.
    bool IsPlaying() const { return Time::UnscaledNow() < _endTime; }

    Ref<AudioClip> clip;  ///< Takes effect at the next `Play`, as does `loop`.
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;  ///< From 0 to 1.
    Ref<AudioMixer> mixer;
    std::string group = "FX";  ///< Its parameter in the mixer.

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateFrame() override;

private:
    float Gain() const;

    float _endTime = 0;
    ISoundDevice::Voice _voice = ISoundDevice::NoVoice;
};

}  // namespace Korvel
