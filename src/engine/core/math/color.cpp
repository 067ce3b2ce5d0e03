/*
 * Converts colours to and from hex text, bytes and HSV. Parsing packs the digits into one number
 * and goes through Color32 to floats, while ToHex and the Color32 constructor share ToByte, so
 * both clamp and round alike. The HSV pair works in sixths of the wheel, with red, green and blue
 * at 0, 2 and 4.
 */
#include "engine/core/math/color.h"

#include <charconv>

#include <fmt/format.h>

namespace Korvel {
namespace {

std::uint8_t ToByte(float channel) {
    return Math::Saturate<std::uint8_t>(Math::Round(channel * 255.0f));
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    std::uint32_t packed = 0;
    const char* end = text.data() + text.size();
    // A stray character stops the reading short of the end: "#12x456" stops at the x and is
    // refused.
    if (std::from_chars(text.data() + 1, end, packed, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha: ff8000 becomes ff8000ff.
    if (!hasAlpha) packed = packed << 8 | 0xff;

    const auto byte = [packed](int shift) { return static_cast<std::uint8_t>(packed >> shift); };
    return Color32(byte(24), byte(16), byte(8), byte(0));
}

std::string Color::ToHex() const {
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}

Color Color::FromHsv(float h, float s, float v, float alpha) {
    const auto channel = [=](float ownHue) {
        // The shorter way round from the channel's own hue: full within one sixth, fading to v *
        // (1 - s) at two.
        const float sixthsAway = std::abs(Math::Repeat(h * 6.0f - ownHue + 3.0f, 6.0f) - 3.0f);
        return v * (1.0f - s * Math::Clamp01(sixthsAway - 1.0f));
    };
    return {channel(0.0f), channel(2.0f), channel(4.0f), alpha};
}

Hsv Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    if (chroma == 0.0f || value <= 0.0f) return {0.0f, 0.0f, value};
    // Negative between magenta and red, so it is wrapped below: (1, 0, 0.5) gives -0.5, and a hue
    // of 11/12.
    const float sixths = value == r ? (g - b) / chroma : value == g ? 2.0f + (b - r) / chroma : 4.0f + (r - g) / chroma;
    return {Math::Repeat(sixths / 6.0f, 1.0f), chroma / value, value};
}

Color32::Color32(Color color) : Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}

}  // namespace Korvel
