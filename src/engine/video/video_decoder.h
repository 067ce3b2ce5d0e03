#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/core/math/vector.h"

namespace Korvel {

/// One video file being read, frame after frame.
class IVideoStream {
public:
    virtual ~IVideoStream() = default;
    virtual Vector2Int Size() const = 0;
    virtual float FramesPerSecond() const = 0;
    /// Writes the next frame as RGBA rows from the bottom, as a texture keeps them; false at the end of the video.
    /// Throws on broken data.
    virtual bool ReadFrame(std::span<std::uint8_t> rgba) = 0;
};

/// Opens video files; the host provides it to the world.
class IVideoDecoder {
public:
    virtual ~IVideoDecoder() = default;
    /// Throws when the file can't be read as a video.
    virtual std::unique_ptr<IVideoStream> Open(const std::filesystem::path& file) = 0;
};

}  // namespace Korvel
