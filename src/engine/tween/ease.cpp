/*
 * Turns linear progress into the share of a change that is done. Eased settles both ends itself,
 * so the curves matter only between 0 and 1. Several Out shapes are the In shape run backwards, by
 * way of the remaining part.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math/scalar.h"

namespace Korvel {
namespace {

float DrawBack(float t) {
    constexpr float Pull = 1.7f;
    return t * t * (t + Pull * (t - 1));
}

// A cosine of three full turns fades with the cube of what is left. It starts at 0 and first peaks
// near t = 1/6, at about 1.58.
float Ring(float t) {
    constexpr float Swings = 3;
    const float left = 1 - t;
    return 1 - left * left * left * std::cos(t * Swings * 2 * Math::Pi);
}

/// A fall that takes one beat, then bounces of 1, 1/2 and 1/4 beats under the same gravity.
float Bounce(float t) {
    // The fall and the bounces last 1 + 1 + 0.5 + 0.25 = 2.75 beats. At t = 0.5 the beat is 1.375,
    // so 0.375 into the first bounce, giving 1 - 0.375 * 0.625, about 0.77.
    float beat = t * 2.75f;
    if (beat < 1) return beat * beat;
    beat -= 1;
    float span = 1;
    for (; beat > span && span > 0.25f; span /= 2) beat -= span;
    return 1 - beat * (span - beat);
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    const float left = 1 - progress;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::Step: return 0;
        case Ease::Smooth: return 0.5f - 0.5f * std::cos(progress * Math::Pi);
        case Ease::In: return progress * progress;
        case Ease::Out: return 1 - left * left;
        case Ease::InCubic: return progress * progress * progress;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InBack: return DrawBack(progress);
        case Ease::OutBack: return 1 - DrawBack(left);
        case Ease::OutElastic: return Ring(progress);
        case Ease::OutBounce: return Bounce(progress);
    }
    return progress;
}

}  // namespace Korvel
