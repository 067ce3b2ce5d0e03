#pragma once

#include "engine/core/fields/fields.h"
#include "engine/core/math/rect.h"

namespace Korvel::UI {

/// Distances inward from the four sides of a rectangle. In text: one number for all, `[sides, topAndBottom]`, or the
/// sides by name.
struct Insets {
    static void Describe(Fields<Insets>& fields);

    Vector2 Total() const { return {left + right, bottom + top}; }
    Rect Shrink(const Rect& area) const { return {area.Min() + Vector2(left, bottom), area.Size() - Total()}; }

    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

}  // namespace Korvel::UI
