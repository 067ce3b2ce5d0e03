/*
 * Converts between open key lists, which can be stored field by field, and the engine's gradient,
 * of which it caches one. The cache is built on first demand, while `UpdateValues` replaces keys
 * and cache together. Editing the public keys leaves the cache as it was, so `EnsureInit` must
 * then be forced.
 */
#include "foundation/utilities/gradient_wrapper.h"

#include "engine/core/fields/fields.h"

namespace Korvel {

void GradientWrapper::ColorKey::Describe(Fields<ColorKey>& fields) {
    fields.Add("time", &ColorKey::time).Add("color", &ColorKey::color);
}

void GradientWrapper::AlphaKey::Describe(Fields<AlphaKey>& fields) {
    fields.Add("time", &AlphaKey::time).Add("alpha", &AlphaKey::alpha);
}

void GradientWrapper::Describe(Fields<GradientWrapper>& fields) {
    fields.Add(c_colorKeysName, &GradientWrapper::colorKeys)
        .Add(c_alphaKeysName, &GradientWrapper::alphaKeys)
        .Add(c_modeName, &GradientWrapper::mode);
}

Gradient GradientWrapper::ToGradient() const {
    return {{colorKeys.begin(), colorKeys.end()}, {alphaKeys.begin(), alphaKeys.end()}, mode};
}

const Gradient& GradientWrapper::EnsureInit(bool forced) {
    if (forced || !_gradient) _gradient = ToGradient();
    // The reference is to the cache itself, so a later forced call or `UpdateValues` changes what
    // it shows.
    return *_gradient;
}

void GradientWrapper::UpdateValues(const Gradient& gradient) {
    colorKeys.assign(gradient.ColorKeys().begin(), gradient.ColorKeys().end());
    alphaKeys.assign(gradient.AlphaKeys().begin(), gradient.AlphaKeys().end());
    mode = gradient.mode;
    _gradient = gradient;
}

}  // namespace Korvel
