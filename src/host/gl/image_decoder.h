#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace Korvel::Host {

/// Decodes PNG files and rasterises SVG ones.
class ImageDecoder final : public IImageDecoder {
public:
    std::vector<std::uint8_t> Decode(const std::string& file, Vector2Int size) override;
};

}  // namespace Korvel::Host
