/*
 * Draws a sprite as one tinted quad, taking its size and uvs from the sprite and its style from
 * the optional material. `Draw` and `WorldBounds` share `SpriteToWorld`, so flips affect both
 * alike.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/fields/fields.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace Korvel {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Base<Renderer>()
        .Add("sprite", &SpriteRenderer::sprite)
        .Add("flipX", &SpriteRenderer::flipX)
        .Add("flipY", &SpriteRenderer::flipY)
        .ReadWith(&ReadText<SpriteRenderer>);
}

Bounds SpriteRenderer::WorldBounds() const {
    return (sprite ? sprite->GetBounds() : Bounds()).Transformed(SpriteToWorld());
}

void SpriteRenderer::Draw(DrawList& list, const Camera&) {
    if (!sprite) return;
    const Ref<Material> material = GetMaterial();
    TriangleStyle style = material ? TriangleStyle::Of(*material) : TriangleStyle();
    // Set after the style is made, so the sprite's texture replaces one from the material.
    style.texture = sprite->GetTexture();

    // The appearance's colour wins over the material's, and white stands in for both; the
    // renderer's own colour multiplies the result.
    const Color32 tint(AppearanceOf(0).color.value_or(material ? material->color : Color::White()) * color);
    const Bounds bounds = sprite->GetBounds();
    const Rect area = Rect::FromMinMax(bounds.Min().XY(), bounds.Max().XY());
    const Rect uvs = sprite->UvRect();
    const auto corner = [&](float x, float y) {
        return DrawVertex{Vector3(area.PointAt({x, y})), uvs.PointAt({x, y}), tint};
    };
    list.AddQuads(style, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, SpriteToWorld(),
                  {sortingOrder, WorldBounds().center});
}

Matrix4x4 SpriteRenderer::SpriteToWorld() const {
    // The flip applies first, in the sprite's space, so it mirrors about the pivot.
    return GetTransform().LocalToWorld() * Matrix4x4::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1.0f});
}

}  // namespace Korvel
