#pragma once

#include <optional>

#include "engine/ui/graphics/graphic.h"

namespace Korvel {
class Sprite;
}

namespace Korvel::UI {

/// Shows a sprite or a texture; with none, a card: a box with round corners, a gradient, a border and a shadow.
class Image final : public Graphic {
public:
    /// Where a partly filled image starts.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

    static void Describe(Fields<Image>& fields);

    void Paint(Painter& painter) override;

    Ref<Sprite> sprite;           ///< One that has a border is sliced: only its middle stretches.
    bool preserveAspect = false;  ///< Fits an unsliced sprite inside the rectangle instead of stretching it.
    float sliceScale = 1;         ///< Units for each pixel of a sprite's border.

    float fillAmount = 1;  ///< A card or sliced sprite shrinks to this fraction; anything else is cut off there.
    Fill fill = Fill::FromLeft;

    Color top;  ///< The two ends of the gradient.
    Color bottom;
    float radius = 0;  ///< Of a card's corners.
    float border = 0;  ///< A card's border width.
    Color borderColor;
    std::optional<Shadow> shadow;

private:
    bool IsSliced() const;
    Rect ShownArea();
    Rect FilledPart(const Rect& area) const;
    void PaintClockwise(Painter& painter, const Rect& area) const;
    void PaintWhole(Painter& painter, const Rect& area) const;
    void PaintSprite(Painter& painter, const Rect& area, Color bottomColor, Color topColor) const;
};

}  // namespace Korvel::UI
