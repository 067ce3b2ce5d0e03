#pragma once

namespace Korvel::Host {

/// What a frame asked of the graphics device, shadows and overlay included.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace Korvel::Host
