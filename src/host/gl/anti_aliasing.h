#pragma once

namespace Korvel::Host {

enum class AntiAliasing {
    Multisample,  ///< Four samples a pixel.
    EdgeFilter,   ///< Coarser, but a software rasteriser draws a frame in about two thirds of the time.
};

/// Multisampling, unless the current context draws in software on few cores.
AntiAliasing AffordableAntiAliasing();

}  // namespace Korvel::Host
