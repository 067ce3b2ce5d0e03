/*
 * Plays clips on SDL_mixer's channels and gives every started sound a number of its own. `Play`
 * notes that number in the slot of the channel it got; `SetGain` and `Stop` look it up there, and
 * do nothing once a later sound has taken the slot. Converted clips are cached, so a repeated
 * sound is loaded once.
 */
#include "host/speakers.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/application.h"
#include "engine/core/math/scalar.h"
#include "engine/core/world.h"

namespace Korvel::Host {
namespace {

constexpr const char* NoDevice = "There is no sound device";
constexpr int EveryChannel = -1;

// A gain of 0.5 becomes 64 of SDL_mixer's 128 steps; gains outside 0 to 1 are clamped.
int VolumeOf(float gain) {
    return Math::RoundToInt(Math::Clamp01(gain) * MIX_MAX_VOLUME);
}

}  // namespace

Speakers::Speakers() : _audio(SDL_INIT_AUDIO, NoDevice) {
    constexpr int Rate = 44'100;
    constexpr int BufferFrames = 512;  // About 12 ms: short enough for a shot to sound with its flash.
    if (Mix_OpenAudio(Rate, AUDIO_S16SYS, 2, BufferFrames) != 0) throw SdlError(NoDevice);
    Mix_AllocateChannels(ChannelCount);
    World::Get<Application>().onPause +=
        Bind(this, [](bool paused) { (paused ? Mix_Pause : Mix_Resume)(EveryChannel); });
}

Speakers::~Speakers() {
    // Chunks have to be freed while the mixer is still open.
    _chunks.clear();
    Mix_CloseAudio();
}

Speakers::Voice Speakers::Play(const AudioClip& clip, bool loop, float gain) {
    const int channel = Mix_GroupAvailable(EveryChannel);
    if (channel < 0) return NoVoice;
    // A channel keeps the volume of its previous sound, so the new one is set before playing
    // starts.
    Mix_Volume(channel, VolumeOf(gain));
    if (Mix_PlayChannel(channel, ChunkOf(clip), loop ? -1 : 0) < 0) return NoVoice;
    return _voices.at(static_cast<std::size_t>(channel)) = ++_lastVoice;
}

void Speakers::SetGain(Voice voice, float gain) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, VolumeOf(gain));
}

void Speakers::Stop(Voice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

Mix_Chunk* Speakers::ChunkOf(const AudioClip& clip) {
    if (const auto known = _chunks.find(clip); known != _chunks.end()) return known->second.get();

    // Entries whose `Ref` has become empty are dropped whenever another clip is loaded.
    std::erase_if(_chunks, [](const auto& entry) { return !entry.first; });
    SDL_RWops* wav = SDL_RWFromConstMem(clip.Wav().data(), static_cast<int>(clip.Wav().size()));
    return (_chunks[clip] = {Mix_LoadWAV_RW(wav, SDL_TRUE), Mix_FreeChunk}).get();
}

int Speakers::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(_voices, voice);
    return voice == NoVoice || found == _voices.end() ? -1 : static_cast<int>(found - _voices.begin());
}

}  // namespace Korvel::Host
