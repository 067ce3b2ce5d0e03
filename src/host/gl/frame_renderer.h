#pragma once

#include <memory>

#include "host/gl/anti_aliasing.h"
#include "host/gl/render_stats.h"

namespace Korvel::Host {

/// Draws the world with OpenGL ES 3.1. The context must be current from its construction to its destruction; its
/// framebuffer needs neither depth nor multisampling. It may outlive any number of worlds.
class FrameRenderer {
public:
    explicit FrameRenderer(AntiAliasing antiAliasing = AffordableAntiAliasing());
    ~FrameRenderer();

    /// Draws the current world as it stands into the context's framebuffer, which is as large as the `Screen`.
    RenderStats Draw();

private:
    class Passes;

    std::unique_ptr<Passes> _passes;
};

}  // namespace Korvel::Host
