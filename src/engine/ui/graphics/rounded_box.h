#pragma once

#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"

namespace Korvel::UI {

class Painter;

/// A rectangle with round corners and a smooth edge, shaded from bottom to top.
struct RoundedBox {
    void Paint(Painter& painter) const;

    Rect area;
    float radius = 0;  ///< Limited to half the shorter side, which makes a pill or a disc.
    Color bottom;
    Color top;
    float borderWidth = 0;  ///< Inward from the edge.
    Color borderColor;
    float blur = 0;  ///< The width over which the edge fades; at least a pixel.
};

}  // namespace Korvel::UI
