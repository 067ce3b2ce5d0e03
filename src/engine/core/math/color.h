/*
 * Holds colours as floats for arithmetic and as bytes for compact storage, with HSV as a third
 * view. Color32 turns into Color implicitly, so byte colours can go straight into float sums, but
 * the way back must be spelled out because it clamps and rounds. Color itself does no clamping:
 * sums may leave the range from 0 to 1 and stay there until they become bytes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/vector.h"

namespace Korvel {

/// Hue (a fraction of the colour wheel, from red), saturation and value, each from 0 to 1.
struct Hsv {
    // Green lies at 1/3 and blue at 2/3; 1 is red again.
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
};

/// Red, green, blue and opacity, normally from 0 to 1; white by default. Arithmetic covers all four channels.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(Vector4 channels) : Color(channels.x, channels.y, channels.z, channels.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    static constexpr Color Yellow() { return {1, 1, 0}; }
    static constexpr Color Cyan() { return {0, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1}; }
    // Black as well as transparent, so a blend from white darkens on the way: halfway is (0.5,
    // 0.5, 0.5, 0.5). To fade without darkening, use WithAlpha(0) on the starting colour.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    /// "#rrggbbaa".
    std::string ToHex() const;

    /// The hue wraps round.
    static Color FromHsv(float h, float s, float v, float alpha = 1.0f);
    // Drops the alpha, which has to be handed to FromHsv separately on the way back. Greys have no
    // hue of their own and report 0 for both hue and saturation.
    Hsv ToHsv() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Opacity is scaled too: Red() * 0.5f is (0.5, 0, 0, 0.5). Follow with WithAlpha to dim a
    // colour but keep it opaque.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator/(float divisor) const { return {r / divisor, g / divisor, b / divisor, a / divisor}; }
    friend constexpr Color operator*(float factor, Color color) { return color * factor; }
    constexpr Color& operator+=(Color other) { return *this = *this + other; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }
    constexpr Color& operator*=(float factor) { return *this = *this * factor; }

    // A t outside 0 to 1 carries on past the ends: from 0 to 0.5 at t = 2 gives 1.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
};

/// A colour with a byte for each channel; white by default.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}

    /// Clamps and rounds each channel.
    explicit Color32(Color color);
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    constexpr bool operator==(const Color32&) const = default;

    // Blends in floats and rounds once at the end, so 0 to 255 at a quarter gives 63.75 and then
    // 64. As Color::Lerp does the blending, t is clamped.
    static Color32 Lerp(Color32 from, Color32 to, float t) { return Color32(Color::Lerp(from, to, t)); }
};

}  // namespace Korvel
