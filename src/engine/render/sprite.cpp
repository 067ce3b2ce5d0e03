/*
 * Works out which part of a texture a sprite covers and how large that is in the world, with
 * `UvRect` and `GetBounds` both building on `GetRect`.
 */
#include "engine/render/sprite.h"

#include "engine/core/fields/fields.h"
#include "engine/render/texture.h"

namespace Korvel {

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.Add("texture", &Sprite::_texture)
        .Add("rect", &Sprite::_rect)
        .Add("pivot", &Sprite::pivot)
        .Add("border", &Sprite::border)
        .Add("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

Sprite::Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : pivot(pivot), pixelsPerUnit(pixelsPerUnit), _texture(std::move(texture)), _rect(rect) {}

Rect Sprite::GetRect() const {
    const Ref<Texture> texture = GetTexture();
    return _rect == Rect() && texture ? Rect({}, Vector2(texture->Size())) : _rect;
}

Rect Sprite::UvRect() const {
    const Ref<Texture> texture = GetTexture();
    // Without a texture there is no size to divide by, so the whole unit square stands in.
    if (!texture) return {0, 0, 1, 1};
    const Rect rect = GetRect();
    const Vector2 size(texture->Size());
    return {rect.Position() / size, rect.Size() / size};
}

Bounds Sprite::GetBounds() const {
    const Vector2 size = GetRect().Size() / pixelsPerUnit;
    // A rectangle of 200 by 100 pixels at 100 per unit measures 2 by 1; a pivot of (0, 0) puts its
    // centre at (1, 0.5).
    return Bounds::FromCenterSize(Vector3(size * (Vector2(0.5f, 0.5f) - pivot)), Vector3(size));
}

}  // namespace Korvel
