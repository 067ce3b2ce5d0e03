#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Korvel {

class Texture;

/// A rectangle of a texture, with a size in the world. Every texture is itself the sprite of its whole area.
class Sprite : public Asset {
public:
    static void Describe(Fields<Sprite>& fields);

    Sprite() = default;
    Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    virtual Ref<Texture> GetTexture() const { return _texture; }
    /// In the texture's pixels, from its bottom left corner.
    Rect GetRect() const;
    /// The same as fractions of the texture.
    Rect UvRect() const;
    /// In pixels from the rectangle's bottom left corner.
    Vector2 PivotInPixels() const { return GetRect().Size() * pivot; }
    /// In world units about the pivot.
    Bounds GetBounds() const;

    Vector2 pivot{0.5f, 0.5f};  ///< As a fraction of the rectangle.
    Vector4 border;             ///< Pixels at the left, bottom, right and top that slicing doesn't stretch.
    float pixelsPerUnit = 100.0f;

private:
    Ref<Texture> _texture;
    Rect _rect;  ///< Empty: the whole texture.
};

}  // namespace Korvel
