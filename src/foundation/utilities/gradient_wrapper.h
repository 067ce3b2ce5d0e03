#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math/gradient.h"

namespace Korvel {

/// A gradient as plain open data, and the `Gradient` last made from it or given to it.
class GradientWrapper {
public:
    using Color = Korvel::Color;

    /// The engine's keys, but stored with the time first.
    struct ColorKey : GradientColorKey {
        static void Describe(Fields<ColorKey>& fields);

        ColorKey(const GradientColorKey& key = {}) : GradientColorKey(key) {}
        ColorKey(Color color, float time) : GradientColorKey{color, time} {}
    };
    struct AlphaKey : GradientAlphaKey {
        static void Describe(Fields<AlphaKey>& fields);

        AlphaKey(const GradientAlphaKey& key = {}) : GradientAlphaKey(key) {}
        AlphaKey(float alpha, float time) : GradientAlphaKey{alpha, time} {}
    };

    static constexpr std::string_view c_colorKeysName = "colorKeys";
    static constexpr std::string_view c_alphaKeysName = "alphaKeys";
    static constexpr std::string_view c_modeName = "mode";

    static void Describe(Fields<GradientWrapper>& fields);

    Gradient ToGradient() const;
    /// The cached gradient, made from the keys first if there is none or if `forced`.
    const Gradient& EnsureInit(bool forced);
    void UpdateValues(const Gradient& gradient);

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;

private:
    std::optional<Gradient> _gradient;
};

}  // namespace Korvel
