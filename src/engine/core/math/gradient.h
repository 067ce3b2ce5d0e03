#pragma once

#include <vector>

#include "engine/core/math/color.h"

namespace Korvel {

template <class T>
class Fields;

/// The alpha of the colour plays no part: a gradient's opacity has keys of its own.
struct GradientColorKey {
    static void Describe(Fields<GradientColorKey>& fields);

    Color color;
    float time = 0.0f;

    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    static void Describe(Fields<GradientAlphaKey>& fields);

    float alpha = 1.0f;
    float time = 0.0f;

    bool operator==(const GradientAlphaKey&) const = default;
};

enum class GradientMode {
    Blend,
    Fixed,  ///< Bands of flat colour, each ending at its key.
};

/// A colour for each time from 0 to 1. It is white where it has no colour keys, and opaque where it has no alpha keys.
class Gradient {
public:
    static void Describe(Fields<Gradient>& fields);

    Gradient() = default;
    /// The keys may come in any order.
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    /// Spreads the colours, with their alphas, evenly from 0 to 1.
    static Gradient Through(const std::vector<Color>& colors);

    /// In order of time.
    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }

    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;

    GradientMode mode = GradientMode::Blend;

private:
    void SortKeys();

    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
};

}  // namespace Korvel
