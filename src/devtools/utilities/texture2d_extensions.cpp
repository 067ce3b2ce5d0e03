/*
 * Copies blocks of pixels row by row into an array that the caller owns.
 */
#include "devtools/utilities/texture2d_extensions.h"

#include <stdexcept>

#include "engine/render/texture.h"

namespace Korvel {

void Texture2DExtensions::GetPixelsNonAlloc(const Texture& t, std::span<Color> c, int x, int y, int height, int width) {
    // Negative sizes are ruled out before the cast, which would make them huge. The product is
    // taken in `std::size_t`, beyond the range of `int`.
    if (height < 0 || width < 0 || static_cast<std::size_t>(height) * width > c.size()) {
        throw std::out_of_range("The colour array is too small for the pixels.");
    }
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) c[static_cast<std::size_t>(i) * width + j] = t.GetPixel(x + j, y + i);
    }
}

void Texture2DExtensions::GetAllPixelsNonAlloc(const Texture& t, std::span<Color> c) {
    // Height comes before width in this parameter list.
    GetPixelsNonAlloc(t, c, 0, 0, t.Height(), t.Width());
}

}  // namespace Korvel
