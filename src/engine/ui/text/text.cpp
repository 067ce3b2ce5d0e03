/*
 * Fits a label's text to its rectangle and paints it from the glyph atlas. `Parse()` makes a block
 * of styled characters, and `Fit()` shrinks or wraps it and keeps the result in `_fitted` for the
 * shown size, the shown area and the painting. `SetText()` and enabling drop that result and ask
 * for a new layout. `PreferredSize()` works on a block of its own instead.
 */
#include "engine/ui/text/text.h"

#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/presenter.h"
#include "engine/ui/text/glyph_atlas.h"

namespace Korvel::UI {
namespace {

// In ems. Bold letters use the same atlas glyphs as plain ones, grown by this much.
constexpr float BoldWeight = 0.025f;
/// Of the atlas's reach, what outline and blur may use; the rest is left for the smoothing of the edge.
constexpr float UsableReach = 0.9f * GlyphAtlas::Reach;

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    // `_fitted` is left out, as `Fit()` can rebuild it from the other fields.
    fields.Base<Graphic>()
        .Add("_text", &Text::_text)
        .Add("_fontSize", &Text::_fontSize)
        .Add("alignment", &Text::alignment)
        .Add("_wrap", &Text::_wrap)
        .Add("_shrink", &Text::_shrink)
        .Add("_richText", &Text::_richText)
        .Add("_letterSpacing", &Text::_letterSpacing)
        .Add("_lineSpacing", &Text::_lineSpacing)
        .Add("weight", &Text::weight)
        .Add("outline", &Text::outline)
        .Add("outlineColor", &Text::outlineColor)
        .Add("shadow", &Text::shadow)
        .Add("sortingOrder", &Text::sortingOrder);
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void Text::Invalidate() {
    _fitted.reset();
    // A label that is off needs no mark, since `OnEnable()` comes through here again.
    if (IsActiveAndEnabled()) Layout::MarkForRebuild(GetRectTransform());
}

void Text::OnEnable() {
    World::Get<Presenter>().Add(*this);
    Invalidate();
}

void Text::OnDisable() {
    World::Get<Presenter>().Remove(*this);
    Layout::MarkForRebuild(GetRectTransform());
}

TextBlock Text::Parse() const {
    // Weight thickens a letter on both sides, so neighbours move apart by twice as much: a weight
    // of 0.05 adds 0.1 em.
    return {ParseText(_text, _richText), _letterSpacing + 2 * weight, _lineSpacing};
}

Vector2 Text::Room() {
    const Vector2 size = GetRectTransform().Size();
    // An axis without size sets no limit: 200 by 0 gives a room of 200 by infinity.
    return {size.x > 0 ? size.x : Math::Infinity, size.y > 0 ? size.y : Math::Infinity};
}

// The reference holds until the next `Invalidate()` or a fit to another room.
const Text::Fitted& Text::Fit() {
    const Vector2 room = Room();
    // Comparing the room makes a resized rectangle fit again without being told.
    if (_fitted && _fitted->room == room) return *_fitted;

    _fitted = Fitted{Parse(), room, _fontSize};
    if (_shrink) {
        _fitted->fontSize = _fitted->block.ShrinkToFit(room, _fontSize, _wrap);
    } else if (_wrap) {
        // The block is measured in ems, so a room of 240 at font size 24 allows 10.
        _fitted->block.Wrap(room.x / _fontSize, true);
    }
    return *_fitted;
}

float Text::ShownFontSize() {
    return Fit().fontSize;
}

Rect Text::ShownArea() {
    const Vector2 size = Fit().block.Size() * ShownFontSize();
    const Vector2 fraction = FractionOf(alignment);
    // The same fraction of the text is laid on that fraction of the rectangle. With 0.5, a text 80
    // wide in a rectangle from -100 to 100 covers -40 to 40.
    return {GetRectTransform().GetRect().PointAt(fraction) - size * fraction, size};
}

// Uses the full `_fontSize`, not the shrunken one, which depends on the size that layout is about
// to choose.
float Text::PreferredSize(int axis) {
    TextBlock block = Parse();
    // A wrapped text's height follows from its current width, so the width has to be settled
    // before the height is asked for.
    if (axis == 1 && _wrap) block.Wrap(Room().x / _fontSize, !_shrink);
    return block.Size()[axis] * _fontSize;
}

void Text::Paint(Painter& painter) {
    if (_text.empty() || painter.IsClippedAway(ShownArea())) return;
    if (shadow) {
        const Painter::Scope scope(painter);
        // The offset is in ems, so it scales with the font size actually shown.
        painter.Transform(Matrix4x4::Translate(Vector3(shadow->offset * ShownFontSize())));
        PaintLetters(painter, weight + outline, shadow->blur, shadow->color);
    }
    // The outlines all go first, so that none cuts into the neighbouring letter.
    if (outline > 0) PaintLetters(painter, weight + outline, 0, outlineColor);
    // The letters go last, over their shadow and outline.
    PaintLetters(painter, weight, 0, std::nullopt);
}

void Text::PaintLetters(Painter& painter, float growth, float blur, std::optional<Color> paint) {
    GlyphAtlas& atlas = World::Get<GlyphAtlas>();
    const Fitted& fitted = Fit();
    std::vector<DrawVertex> plain;
    // Growth is set for a whole `Quads()` call, while colour is set per vertex, so only bold needs
    // a separate list.
    std::vector<DrawVertex> bold;
    const auto addLetter = [&](const StyledCharacter& character, Vector2 origin) {
        const GlyphAtlas::Glyph& glyph = atlas.Get(character.code);
        const Rect quad(origin + glyph.quad.Position() * fitted.fontSize, glyph.quad.Size() * fitted.fontSize);
        // A given `paint` overrides everything; otherwise a tag's colour goes before the label's
        // own.
        const Color32 shade = paint ? Color32(*paint) : character.color.value_or(Color32(color.WithAlpha(1)));
        AppendQuad(character.bold ? bold : plain, quad, glyph.uv, shade, shade);
    };
    fitted.block.Place(GetRectTransform().GetRect(), fitted.fontSize, alignment, addLetter);

    const auto styleFor = [&](float wanted) -> TriangleStyle {
        // Growth takes its share of the reach first, and blur gets the rest. With a growth of 0.2
        // and a blur of 0.1, 0.225 - 0.2 leaves a softness of 0.025 em.
        const float dilation = std::min(wanted, UsableReach);
        const DistanceField field{.dilation = GlyphAtlas::ToFieldUnits(dilation),
                                  .softness = GlyphAtlas::ToFieldUnits(std::min(blur, UsableReach - dilation))};
        return {.texture = atlas.GetTexture(), .distanceField = field};
    };
    painter.Quads(styleFor(growth), plain);
    painter.Quads(styleFor(growth + BoldWeight), bold);
}

}  // namespace Korvel::UI
