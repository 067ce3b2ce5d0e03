/*
 * Draws the signed distance field of each character once into a shared texture and hands out where
 * it lies. `Get()` looks the character up and, on first use, passes its outline from `Font` to
 * `Add()`, which takes a cell from `Allocate()` and fills it by `SignedDistance()`. Cells are
 * packed in rows and never given back.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font.h"

namespace Korvel::UI {
namespace {

constexpr int AtlasSize = 1024;
constexpr float TexelsPerEm = 48;

/// In ems, positive inside. This runs for every texel and edge, hence the plain arithmetic.
float SignedDistance(const GlyphOutline& outline, Vector2 point) {
    // Starting at the reach clamps the result to ±0.25 em, which keeps the stored bytes within 0
    // to 255.
    float nearest = GlyphAtlas::Reach * GlyphAtlas::Reach;
    int winding = 0;
    for (const GlyphOutline::Edge& edge : outline.edges) {
        const float edgeX = edge.to.x - edge.from.x;
        const float edgeY = edge.to.y - edge.from.y;
        const float pointX = point.x - edge.from.x;
        const float pointY = point.y - edge.from.y;

        const float projected = pointX * edgeX + pointY * edgeY;
        const float squaredLength = edgeX * edgeX + edgeY * edgeY;
        // Testing for `<= 0` first also catches an edge of no length, which would otherwise divide
        // 0 by 0.
        const float along = projected <= 0 ? 0 : projected >= squaredLength ? 1 : projected / squaredLength;
        const float gapX = pointX - edgeX * along;
        const float gapY = pointY - edgeY * along;
        if (const float gap = gapX * gapX + gapY * gapY; gap < nearest) nearest = gap;

        // The half-open test counts a corner shared by two edges once, and it rules out level
        // edges, so the division by `edgeY` below is never by zero.
        const bool spansRow = (edge.from.y <= point.y) != (edge.to.y <= point.y);
        if (spansRow && pointY / edgeY * edgeX > pointX) winding += edgeY > 0 ? 1 : -1;
    }
    // Any winding other than zero is inside, so overlapping contours merge, while a hole that runs
    // the opposite way cancels to zero.
    return winding != 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
}

}  // namespace

GlyphAtlas::GlyphAtlas() : _texture(std::make_shared<Texture>(AtlasSize, AtlasSize, TextureFormat::Alpha8)) {}

Ref<Texture> GlyphAtlas::GetTexture() const {
    return _texture;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    // An empty glyph is stored as well, so a character with nothing to draw is traced only once.
    if (isNew) entry->second = Add(World::Get<Font>().Outline(character));
    return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphOutline& outline) {
    if (outline.edges.empty()) return {};
    const Vector2 corner = outline.bounds.Min() - Vector2(Reach, Reach);
    // The reach is added on all sides. Bounds of 0.5 by 0.7 em become 1 by 1.2 em, or 48 by 58
    // texels after rounding up.
    const auto cell =
        Allocate(Vector2Int::CeilToInt((outline.bounds.Size() + Vector2(Reach, Reach) * 2) * TexelsPerEm));
    if (!cell) return {};

    const std::span<std::uint8_t> texels = _texture->EditBytes();
    for (int y = 0; y < cell->height; ++y) {
        for (int x = 0; x < cell->width; ++x) {
            const float distance = SignedDistance(outline, corner + Vector2(x + 0.5f, y + 0.5f) / TexelsPerEm);
            // The glyph's edge lies at half the range: a distance of 0.25 em gives 255, and -0.25
            // em gives 0.
            texels[(cell->y + y) * AtlasSize + cell->x + x] = Math::RoundToInt((0.5f + ToFieldUnits(distance)) * 255);
        }
    }
    const Vector2 size(cell->Size());
    // The quad takes the rounded cell size, not the bounds, so that it matches the texels exactly.
    return {.quad = {corner, size / TexelsPerEm}, .uv = {Vector2(cell->Position()) / AtlasSize, size / AtlasSize}};
}

std::optional<RectInt> GlyphAtlas::Allocate(Vector2Int size) {
    // A cell that doesn't fit starts a new row above the tallest cell of this one: at x = 1000, a
    // width of 40 would reach 1040, past 1024.
    if (_cursor.x + size.x > AtlasSize) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    if (_cursor.y + size.y > AtlasSize) return std::nullopt;

    const RectInt cell{_cursor.x, _cursor.y, size.x, size.y};
    _cursor.x += size.x;
    _rowHeight = std::max(_rowHeight, size.y);
    return cell;
}

}  // namespace Korvel::UI
