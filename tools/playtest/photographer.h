#pragma once

#include <filesystem>

#include "host/gl/frame_renderer.h"
#include "host/window.h"

namespace Korvel::Playtest {

/// Draws frames through the real renderer, and saves them as "frame-000120.png" and so on.
class Photographer {
public:
    Photographer(std::filesystem::path folder, Host::Extent size);

    /// Call it in the frame's drawing phase.
    void Shoot();

private:
    std::filesystem::path _folder;
    Host::Window _surface;
    Host::FrameRenderer _renderer;
};

}  // namespace Korvel::Playtest
