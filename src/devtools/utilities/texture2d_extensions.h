#pragma once

#include <span>

#include "engine/core/math/color.h"

namespace Korvel {

class Texture;

/// Copies of a texture's pixels into the caller's array, which is reused rather than allocated.
class Texture2DExtensions {
public:
    /// Row i and column j of the block at (`x`, `y`) go to `c[i × width + j]`. Throws `std::out_of_range` when `c` is
    /// too small.
    static void GetPixelsNonAlloc(const Texture& t, std::span<Color> c, int x, int y, int height, int width);
    /// Pixel (j, i) goes to `c[j + i × t's width]`.
    static void GetAllPixelsNonAlloc(const Texture& t, std::span<Color> c);
};

}  // namespace Korvel
