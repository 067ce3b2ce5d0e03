#pragma once

namespace Korvel::Host {

enum class AntiAliasing {
    Multisample,  ///< Four samples a pixel.
    EdgeFilter,   ///< Coarser, but a software rasteriser draws a frame in about two thirds of the time.
};

/// Multisampling, unless the current context draws in software: there it costs a half more work per frame, however
/// many cores share it, and keeps a phone-sized window from 30 frames a second.
AntiAliasing AffordableAntiAliasing();

}  // namespace Korvel::Host
