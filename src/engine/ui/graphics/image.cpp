/*
 * Paints a sprite, or a box when there is none, in the part of the rectangle that the aspect and
 * the fill leave. The area is settled first, then the fill either shrinks it or adds clips to the
 * painter, and the same whole-image routine draws the result. Sprites go through a grid of nine
 * cells, whether or not they have a border.
 */
#include "engine/ui/graphics/image.h"

#include "engine/render/texture.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/graphics/rounded_box.h"
#include "engine/ui/rect_transform.h"

namespace Korvel::UI {
namespace {

/// The four lines that cut a rectangle into three columns and three rows.
std::array<Vector2, 4> Slices(const Rect& area, Vector2 lowerBorder, Vector2 upperBorder) {
    return {area.Min(), area.Min() + lowerBorder, area.Max() - upperBorder, area.Max()};
}

Rect Cell(const std::array<Vector2, 4>& slices, int column, int row) {
    return Rect::FromMinMax({slices[column].x, slices[row].y}, {slices[column + 1].x, slices[row + 1].y});
}

Rect Moved(const Rect& area, Vector2 offset) {
    return {area.Position() + offset, area.Size()};
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Base<Graphic>()
        .Add("sprite", &Image::sprite)
        .Add("preserveAspect", &Image::preserveAspect)
        .Add("sliceScale", &Image::sliceScale)
        .Add("fillAmount", &Image::fillAmount)
        .Add("fill", &Image::fill)
        .Add("top", &Image::top)
        .Add("bottom", &Image::bottom)
        .Add("radius", &Image::radius)
        .Add("border", &Image::border)
        .Add("borderColor", &Image::borderColor)
        .Add("shadow", &Image::shadow);
}

void Image::Paint(Painter& painter) {
    const Rect area = ShownArea();
    if (!(fillAmount > 0 && area.width > 0 && area.height > 0) || painter.IsClippedAway(area)) return;

    // The order matters: a clockwise fill is tested before the shrinking one, so it cuts cards and
    // sliced sprites too. Shrinking repaints the image in a smaller area and so keeps the corners
    // at both ends, where a cut would lose them.
    if (fillAmount >= 1) {
        PaintWhole(painter, area);
    } else if (fill == Fill::Clockwise) {
        PaintClockwise(painter, area);
    } else if (!sprite || IsSliced()) {
        PaintWhole(painter, FilledPart(area));
    } else {
        painter.Clip(FilledPart(area));
        PaintWhole(painter, area);
    }
}

bool Image::IsSliced() const {
    return sprite && sprite->border != Vector4::Zero();
}

Rect Image::ShownArea() {
    const Rect area = GetRectTransform().GetRect();
    if (!sprite || !preserveAspect || IsSliced()) return area;
    const Vector2 natural = sprite->GetRect().Size();
    // The smaller ratio keeps the sprite inside. A 50 x 50 sprite in a 200 x 100 area grows by
    // min(4, 2) = 2 to 100 x 100, centred with 50 free on either side.
    const Vector2 size = natural * std::min(area.width / natural.x, area.height / natural.y);
    return {area.Center() - size / 2, size};
}

Rect Image::FilledPart(const Rect& area) const {
    const bool sideways = fill == Fill::FromLeft || fill == Fill::FromRight;
    const Vector2 size = area.Size() * (sideways ? Vector2(fillAmount, 1) : Vector2(1, fillAmount));
    // Fills from the right or the top hang from the upper corner. At 0.25 from the right, a 200 x
    // 100 area leaves a strip of 50 x 100 that ends at the right edge.
    return {fill == Fill::FromLeft || fill == Fill::FromBottom ? area.Min() : area.Max() - size, size};
}

void Image::PaintClockwise(Painter& painter, const Rect& area) const {
    // Clipping leaves convex pieces only, so each half of the dial is painted by itself.
    for (const float start : {0.0f, 0.5f}) {
        if (fillAmount <= start) break;
        // Keeps the clips of the two halves apart; the right half's planes would otherwise cut
        // away the left half.
        const Painter::Scope scope(painter);
        const auto sweep = [](float turns) {
            // The inward direction of an edge that has turned clockwise from twelve o'clock: (1,
            // 0) at the start keeps the right side.
            return Vector2(std::cos(turns * 2 * Math::Pi), -std::sin(turns * 2 * Math::Pi));
        };
        painter.Clip(area.Center(), sweep(start));
        // The closing edge faces back toward the start. For a fill of 0.75, the first pass keeps
        // the full right half, and the second keeps the left side below the centre, which adds the
        // third quarter.
        painter.Clip(area.Center(), -sweep(std::min(fillAmount, start + 0.5f)));
        PaintWhole(painter, area);
    }
}

void Image::PaintWhole(Painter& painter, const Rect& area) const {
    // The painter already carries the opacity of `color`; using it here again would turn 0.5 into
    // 0.25.
    const Color tint = color.WithAlpha(1);
    if (sprite) {
        // The shadow goes first, so that the image covers it. A sprite's shadow has the sprite's
        // shape and doesn't use `blur`.
        if (shadow) PaintSprite(painter, Moved(area, shadow->offset), shadow->color, shadow->color);
        PaintSprite(painter, area, bottom * tint, top * tint);
        return;
    }
    if (shadow) {
        RoundedBox{.area = Moved(area, shadow->offset),
                   .radius = radius,
                   .bottom = shadow->color,
                   .top = shadow->color,
                   .blur = shadow->blur}
            .Paint(painter);
    }
    RoundedBox{area, radius, bottom * tint, top * tint, border, borderColor}.Paint(painter);
}

void Image::PaintSprite(Painter& painter, const Rect& area, Color bottomColor, Color topColor) const {
    const Vector2 lower(sprite->border.x, sprite->border.y);
    const Vector2 upper(sprite->border.z, sprite->border.w);
    // How many times the two opposite borders fit into the area on each axis. The lower limit of 1
    // avoids a division by zero for a sprite with no border.
    const Vector2 room = area.Size() / Vector2::Max(lower + upper, Vector2::One());
    // Borders shrink together rather than overlap. With borders of 20 + 20, a width of 60 and a
    // `sliceScale` of 2, the room is 1.5, so they take 30 + 30 and the middle column vanishes.
    const float scale = std::min({sliceScale, room.x, room.y});
    const Vector2 uvPerPixel = sprite->UvRect().Size() / sprite->GetRect().Size();
    const auto places = Slices(area, lower * scale, upper * scale);
    const auto uvs = Slices(sprite->UvRect(), lower * uvPerPixel, upper * uvPerPixel);
    const auto shade = [&](float y) {
        // Measured over the whole area, so the gradient runs on smoothly across the rows.
        return Color32(Color::Lerp(bottomColor, topColor, Math::InverseLerp(area.YMin(), area.YMax(), y)));
    };

    std::vector<DrawVertex> quads;
    for (int index = 0; index < 9; ++index) {
        const Rect cell = Cell(places, index % 3, index / 3);
        // Without a border, eight of the nine cells are empty and the middle one holds the whole
        // sprite.
        if (cell.width <= 0 || cell.height <= 0) continue;
        AppendQuad(quads, cell, Cell(uvs, index % 3, index / 3), shade(cell.YMin()), shade(cell.YMax()));
    }
    painter.Quads({.texture = sprite->GetTexture()}, quads);
}

}  // namespace Korvel::UI
