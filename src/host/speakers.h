#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/audio/sound_device.h"
#include "engine/core/ref.h"
#include "host/sdl_subsystem.h"

struct Mix_Chunk;

namespace Korvel::Host {

/// The speakers, through SDL_mixer. When all of its channels are busy, further sounds go unheard.
class Speakers final : public ISoundDevice, public Object {
public:
    /// Throws when there is no sound device.
    Speakers();
    ~Speakers() override;

    Voice Play(const AudioClip& clip, bool loop, float gain) override;
    void SetGain(Voice voice, float gain) override;
    void Stop(Voice voice) override;

private:
    static constexpr int ChannelCount = 32;

    /// The clip in the device's format, converted on first use.
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    /// Negative once the channel has gone to a later voice.
    int ChannelOf(Voice voice) const;

    SdlSubsystem _audio;
    std::unordered_map<Ref<const AudioClip>, std::shared_ptr<Mix_Chunk>> _chunks;
    std::array<Voice, ChannelCount> _voices{};  ///< By channel.
    Voice _lastVoice = NoVoice;
};

}  // namespace Korvel::Host
