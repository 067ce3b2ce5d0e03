#pragma once

#include <cstdint>

namespace Korvel {

class AudioClip;

/// The host's speakers, if it provides the world with any. Nothing in the game depends on what they do.
class ISoundDevice {
public:
    /// One playing of a clip. Using it after the sound has ended does nothing.
    using Voice = std::uint64_t;
    static constexpr Voice NoVoice = 0;

    virtual ~ISoundDevice() = default;

    /// `gain` scales the amplitude, from 0 to 1.
    virtual Voice Play(const AudioClip& clip, bool loop, float gain) = 0;
    virtual void SetGain(Voice voice, float gain) = 0;
    virtual void Stop(Voice voice) = 0;
};

}  // namespace Korvel
