/*
 * Turns the bottom-up RGBA pixels into top-down RGB rows and has SDL_image write them as a PNG.
 */
#include "host/snapshot.h"

#include <memory>

#include <SDL_image.h>

#include "host/sdl_subsystem.h"

namespace Korvel::Host {

void Snapshot::SavePng(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> topDown;
    topDown.reserve(pixels.size() * 3);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const auto [red, green, blue, alpha] = At(x, y);
            topDown.insert(topDown.end(), {red, green, blue});
        }
    }
    // The surface borrows the memory of `topDown` instead of copying it, so the vector has to
    // outlive it. Rows are packed without padding, three bytes a pixel.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw SdlError("Cannot write " + file.string());
}

}  // namespace Korvel::Host
