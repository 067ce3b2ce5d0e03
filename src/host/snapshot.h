#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Korvel::Host {

/// The pixels of a drawn frame.
struct Snapshot {
    using Pixel = std::array<std::uint8_t, 4>;  ///< Red, green, blue, alpha.

    /// Counted from the bottom left corner, like `Screen`.
    Pixel At(int x, int y) const {
        return pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
    }
    /// Writes an opaque picture.
    void SavePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  ///< Bottom row first.
};

}  // namespace Korvel::Host
