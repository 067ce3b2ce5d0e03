#pragma once

#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/math/rect.h"
#include "engine/ui/alignment.h"
#include "engine/ui/text/rich_text.h"

namespace Korvel::UI {

/// Characters broken into lines. Its own measures are in ems, so it serves for any font size.
class TextBlock {
public:
    /// `letterSpacing` is added between characters; `lineSpacing` scales the distance between lines.
    TextBlock(std::vector<StyledCharacter> characters, float letterSpacing, float lineSpacing);

    /// Breaks the lines anew so that none is wider than `width`: between words, and with `splitWords` also inside a
    /// word that is too long by itself.
    void Wrap(float width, bool splitWords);
    Vector2 Size() const;

    /// The largest font size up to `fontSize` at which the text fits in `room`; leaves the lines broken for that size.
    float ShrinkToFit(Vector2 room, float fontSize, bool wrap);

    /// Gives each character that leaves ink its origin on the baseline, in the units of `area` and `fontSize`.
    void Place(const Rect& area, float fontSize, Alignment alignment,
               FunctionRef<void(const StyledCharacter&, Vector2 origin)> place) const;

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
    };

    float WidthOf(Line line) const;
    /// The line that starts at `begin`, up to the space or line break that ends it.
    Line LineFrom(std::size_t begin, float width, bool splitWords) const;

    std::vector<StyledCharacter> _characters;
    std::vector<float> _pen;  ///< Where each character, and the end, would be on one endless line.
    std::vector<Line> _lines;
    float _letterSpacing;
    float _linePitch;
};

}  // namespace Korvel::UI
