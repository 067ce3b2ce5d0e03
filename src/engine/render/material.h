#pragma once

#include "engine/assets/asset.h"
#include "engine/render/appearance.h"

namespace Korvel {

/// How a surface looks. Its colour is the product of `color`, the texture and the mesh's vertex colours.
class Material final : public Asset {
public:
    static void Describe(Fields<Material>& fields);

    Color color;
    Ref<Texture> texture;
    Vector2 textureScale = Vector2::One();
    Vector2 textureOffset;

    bool lit = true;
    Color emission = Color::Black();  ///< Added whatever the light.
    float specular = 0.0f;            ///< Strength of the sun's highlight.
    float smoothness = 0.5f;          ///< From a broad sheen at 0 to a small spot at 1.
    float rim = 0.0f;                 ///< Strength of the pale edge that sets a shape off from its background.

    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    bool depthTest = true;
    bool fog = true;
};

}  // namespace Korvel
