#pragma once

#include "engine/render/renderer.h"

namespace Korvel {

class Sprite;

/// Shows a sprite, unlit, in its object's xy plane. A material is optional, and gives its colour, blending and fog.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Camera& camera) override;

    Ref<Sprite> sprite;
    bool flipX = false;
    bool flipY = false;

private:
    Matrix4x4 SpriteToWorld() const;
};

}  // namespace Korvel
