#pragma once

#include <optional>

#include "engine/core/math/color.h"
#include "engine/core/ref.h"

namespace Korvel {

class Texture;

enum class BlendMode { Opaque, Alpha, Additive };

/// What one object shows in place of its material's values. The material stays shared, and only another texture
/// costs another draw call.
struct Appearance {
    std::optional<Color> color;
    std::optional<Vector2> textureOffset;
    std::optional<Vector2> textureScale;
    Ref<Texture> texture;
};

}  // namespace Korvel
