/*
 * Ties an off-screen surface to a folder that the constructor creates, so that each `Shoot` can
 * draw, capture and save in one go.
 */
#include "playtest/photographer.h"

#include <fmt/format.h>

#include "engine/core/time.h"

namespace Korvel::Playtest {

Photographer::Photographer(std::filesystem::path folder, Host::Extent size)
    : _folder(std::move(folder)), _surface(Host::Window::Offscreen(size)) {
    std::filesystem::create_directories(_folder);
}

void Photographer::Shoot() {
    _renderer.Draw();
    _surface.Capture().SavePng(_folder / fmt::format("frame-{:06}.png", Time::FrameCount()));
}

}  // namespace Korvel::Playtest
