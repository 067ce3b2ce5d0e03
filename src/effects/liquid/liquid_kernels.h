#pragma once

#include <string>

namespace Korvel::Fx {

/// The liquid's compute program: particle physics on a spatial hash, and drawing into the colour map.
const std::string& LiquidKernelSource();

}  // namespace Korvel::Fx
