/*
 * Evaluates gradients and reads them from text in several short forms. Colour and opacity are kept
 * in two separate key lists, sampled on their own and joined at the end of Evaluate. The short
 * forms all pass through FromStops, which splits colours with alpha into those two lists. Both
 * lists must be in order of time, as the search in SpanAt is a binary one, so construction and
 * reading sort them.
 */
#include "engine/core/math/gradient.h"

#include "engine/core/fields/text_node.h"
#include "engine/core/math/key_search.h"

namespace Korvel {
namespace {

template <class Key, class T>
T Sample(const std::vector<Key>& keys, T Key::*value, float time, GradientMode mode) {
    // A default key supplies the fallback, white or opaque, and SpanAt must not be given an empty
    // list.
    if (keys.empty()) return Key().*value;
    const auto [from, to, fraction] = SpanAt(keys, time);
    // Exactly on a key the fraction is 0 and that key counts; just after it the next one does.
    // With red at 0 and green at 0.5, time 0.2 gives green.
    if (mode == GradientMode::Fixed) return fraction > 0.0f ? to.*value : from.*value;
    return from.*value + (to.*value - from.*value) * fraction;
}

/// Also takes `[time, value]`, in the order of a curve's keys.
template <class Key, auto Value>
void ReadKey(Key& key, const TextNode& text) {
    if (!text.IsArray()) return text.ReadFields(key);
    const std::vector<TextNode> items = text.Items();
    if (items.size() != 2) text.Fail("expected [time, value]");
    items[0].Read(key.time);
    items[1].Read(key.*Value);
}

// A half-transparent red at 0.3 becomes an opaque red key and an alpha key of 0.5, both at 0.3.
Gradient FromStops(const std::vector<GradientColorKey>& stops) {
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    for (const auto& [color, time] : stops) {
        colors.push_back({color.WithAlpha(1.0f), time});
        alphas.push_back({color.a, time});
    }
    return {std::move(colors), std::move(alphas)};
}

void ReadGradient(Gradient& gradient, const TextNode& text) {
    if (text.IsString()) {
        // A lone colour makes a single key, which is the nearest one for any time, so the whole
        // gradient has that colour.
        gradient = Gradient::Through({text.As<Color>()});
    } else if (!text.IsArray()) {
        text.ReadFields(gradient);
    } else if (std::ranges::all_of(text.Items(), &TextNode::IsString)) {
        // An empty array lands here too, as all_of holds for no items, and gives a gradient
        // without keys. Like the other short forms, this replaces the whole object, so mode goes
        // back to Blend.
        gradient = Gradient::Through(text.As<std::vector<Color>>());
    } else {
        gradient = FromStops(text.As<std::vector<GradientColorKey>>());
    }
}

}  // namespace

void GradientColorKey::Describe(Fields<GradientColorKey>& fields) {
    using Key = GradientColorKey;
    fields.Add("color", &Key::color).Add("time", &Key::time).ReadWith(ReadKey<Key, &Key::color>);
}

void GradientAlphaKey::Describe(Fields<GradientAlphaKey>& fields) {
    using Key = GradientAlphaKey;
    fields.Add("alpha", &Key::alpha).Add("time", &Key::time).ReadWith(ReadKey<Key, &Key::alpha>);
}

void Gradient::Describe(Fields<Gradient>& fields) {
    fields.Add("colorKeys", &Gradient::_colorKeys)
        .Add("alphaKeys", &Gradient::_alphaKeys)
        .Add("mode", &Gradient::mode)
        .AfterRead(&Gradient::SortKeys)
        .ReadWith(ReadGradient);
}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : mode(mode), _colorKeys(std::move(colorKeys)), _alphaKeys(std::move(alphaKeys)) {
    SortKeys();
}

Gradient Gradient::Through(const std::vector<Color>& colors) {
    std::vector<GradientColorKey> stops;
    stops.reserve(colors.size());
    // The number of stops so far is the index of the next one, so three colours fall at 0, 0.5 and
    // 1.
    const float last = static_cast<float>(colors.size()) - 1.0f;
    for (const Color& color : colors)
        stops.push_back({color, Math::InverseLerp(0.0f, last, static_cast<float>(stops.size()))});
    return FromStops(stops);
}

Color Gradient::Evaluate(float time) const {
    const float alpha = Sample(_alphaKeys, &GradientAlphaKey::alpha, time, mode);
    return Sample(_colorKeys, &GradientColorKey::color, time, mode).WithAlpha(alpha);
}

// Throws if a time is NaN, which has no place in the order.
void Gradient::SortKeys() {
    SortByTime(_colorKeys);
    SortByTime(_alphaKeys);
}

}  // namespace Korvel
