/*
 * Loads a picture through SDL_image, converts it to RGBA and returns its rows tightly packed,
 * bottom row first. A file that can't be loaded or converted, or whose size isn't the one asked
 * for, ends in an AssetError.
 */
#include "host/gl/image_decoder.h"

#include <memory>

#include <SDL_image.h>
#include <fmt/format.h>

namespace Korvel::Host {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership at once, so the surface is freed even when a later step throws.
Surface Checked(SDL_Surface* surface, const std::string& file) {
    if (!surface) throw AssetError(fmt::format("{}: {}", file, SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

/// SDL counts rows from the top.
std::uint8_t* RowFromBottom(const SDL_Surface& surface, int row) {
    // Rows lie `pitch` bytes apart, which may be more than the pixels fill. In a picture 4 rows
    // high, row 0 starts at 3 * pitch.
    return static_cast<std::uint8_t*>(surface.pixels) +
           static_cast<std::ptrdiff_t>(surface.h - 1 - row) * surface.pitch;
}

}  // namespace

std::vector<std::uint8_t> ImageDecoder::Decode(const std::string& file, Vector2Int size) {
    const Surface loaded = Checked(IMG_Load(file.c_str()), file);
    const Surface rgba = Checked(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), file);
    if (Vector2Int(rgba->w, rgba->h) != size) {
        throw AssetError(fmt::format("{}: its picture is {}x{}, not {}x{}", file, rgba->w, rgba->h, size.x, size.y));
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(sizeof(Color32) * size.x * size.y);
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* row = RowFromBottom(*rgba, y);
        bytes.insert(bytes.end(), row, row + sizeof(Color32) * size.x);
    }
    return bytes;
}

}  // namespace Korvel::Host
