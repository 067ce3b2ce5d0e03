#pragma once

#include "engine/core/math/vector.h"

namespace Korvel::UI {

/// One of the nine places in a rectangle.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// The place as a fraction of the rectangle, from (0, 0) at the bottom left to (1, 1).
constexpr Vector2 FractionOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return {0.5f * static_cast<float>(index % 3), 0.5f * static_cast<float>(index / 3)};
}

}  // namespace Korvel::UI
