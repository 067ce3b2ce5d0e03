#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math/rect.h"

namespace Korvel::UI {

/// A character's contours as straight edges, in ems from its origin on the baseline.
struct GlyphOutline {
    struct Edge {
        Vector2 from;
        Vector2 to;
    };

    std::vector<Edge> edges;
    Rect bounds;
};

/// The typeface of every label; reach it by `World::Get<Font>()`. All measures are in ems.
class Font {
public:
    /// The height of capitals and digits, by which text is centred.
    static constexpr float CapHeight = 0.7f;
    /// The room that a line takes above its capitals, and again below its baseline.
    static constexpr float Margin = 0.2f;
    static constexpr float LineHeight = CapHeight + 2 * Margin;

    Font();
    ~Font();

    /// Whether the typeface draws the character. One that it lacks is left out: it has no outline and no advance,
    /// rather than the typeface's stand-in box.
    bool Has(char32_t character) const;
    /// How far the pen moves past the character.
    float Advance(char32_t character);
    GlyphOutline Outline(char32_t character);

private:
    class Face;

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace Korvel::UI
