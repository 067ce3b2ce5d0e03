/*
 * Keeps a WAV file's bytes as they are and has SDL decode them once, on construction, to measure
 * their length and reject unusable data.
 */
#include "engine/audio/audio_clip.h"

#include <fstream>
#include <iterator>

#include <SDL_audio.h>

namespace Korvel {
namespace {

float SecondsOf(const std::string& wav) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 byteCount = 0;
    SDL_RWops* source = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // `SDL_TRUE` makes SDL close `source`, also on failure.
    if (!SDL_LoadWAV_RW(source, SDL_TRUE, &format, &samples, &byteCount)) {
        throw std::invalid_argument(std::string("not a usable WAV file: ") + SDL_GetError());
    }
    SDL_FreeWAV(samples);
    // A frame holds one sample per channel: 16-bit stereo takes 2 * 16 / 8 = 4 bytes, so 176400
    // bytes at 44100 Hz last one second.
    const int bytesPerFrame = format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return static_cast<float>(byteCount) / bytesPerFrame / format.freq;
}

}  // namespace

std::shared_ptr<Object> AudioClip::Import(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot be read");
    return std::make_shared<AudioClip>(std::string(std::istreambuf_iterator<char>(stream), {}));
}

// `_wav` must be declared before `_length`, which is measured from it.
AudioClip::AudioClip(std::string wav) : _wav(std::move(wav)), _length(SecondsOf(_wav)) {}

}  // namespace Korvel
