#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/core/math/rect.h"
#include "engine/core/ref.h"

namespace Korvel {
class Texture;
}

namespace Korvel::UI {

struct GlyphOutline;

/// One texture with the distance field of every character drawn so far, sharp at any size. A character is added when
/// it is first drawn, so a run with no window makes none.
class GlyphAtlas {
public:
    /// How far the field reaches on either side of a glyph's edge, in ems. Outlines and blur must stay within it.
    static constexpr float Reach = 0.25f;
    /// A width in ems as a difference of the texture's values.
    static constexpr float ToFieldUnits(float ems) { return ems / (2 * Reach); }

    struct Glyph {
        Rect quad;  ///< In ems from the character's origin; empty if there is nothing to draw.
        Rect uv;
    };

    GlyphAtlas();

    const Glyph& Get(char32_t character);
    Ref<Texture> GetTexture() const;

private:
    Glyph Add(const GlyphOutline& outline);
    std::optional<RectInt> Allocate(Vector2Int size);

    std::shared_ptr<Texture> _texture;
    std::unordered_map<char32_t, Glyph> _glyphs;
    Vector2Int _cursor;  ///< The next free texel of the row being filled.
    int _rowHeight = 0;
};

}  // namespace Korvel::UI
