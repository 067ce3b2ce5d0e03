#pragma once

#include "engine/core/math/color.h"

namespace Korvel {

template <class T>
class Fields;

/// The sky, the light that comes from all round, and the haze that fades far things into the sky.
struct Atmosphere {
    static void Describe(Fields<Atmosphere>& fields);

    Color skyTop{0.25f, 0.62f, 1.0f};
    Color skyHorizon{0.78f, 0.93f, 1.0f};
    Color skyBottom{0.48f, 0.79f, 1.0f};
    float skySpread = 30.0f;  ///< Degrees from the horizon at which the top and bottom colours are reached.

    Color ambientAbove{0.68f, 0.71f, 0.86f};  ///< On faces that look up, and so also the colour of shadows.
    Color ambientBelow{0.62f, 0.54f, 0.62f};

    bool fog = true;
    float fogStart = 45.0f;  ///< Distances from the camera.
    float fogEnd = 120.0f;

    float shadowDistance = 45.0f;  ///< Shadows fade out by here. Less is sharper and cheaper.
};

}  // namespace Korvel
