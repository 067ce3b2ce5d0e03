#pragma once

#include "engine/video/video_decoder.h"

namespace Korvel::Host {

/// Reads Ogg Theora files.
class TheoraVideoDecoder final : public IVideoDecoder {
public:
    std::unique_ptr<IVideoStream> Open(const std::filesystem::path& file) override;
};

}  // namespace Korvel::Host
