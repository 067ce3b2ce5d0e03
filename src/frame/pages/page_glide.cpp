/*
 * Turns the progress of a drag into a smoothed speed, then bends that speed so that the glide ends
 * at its target on time.
 */
#include "frame/pages/page_glide.h"

#include <utility>

#include "engine/core/math/scalar.h"

namespace Korvel::UI {

void PageGlide::Track(float progress, float deltaTime) {
    constexpr float SmoothingRate = 4;
    if (deltaTime <= 0) return;
    const float measured = (progress - std::exchange(_lastProgress, progress)) / deltaTime;
    _progressVelocity = Math::Lerp(_progressVelocity, measured, SmoothingRate * deltaTime);
}

void PageGlide::Aim(float distance, float snapTime) {
    // Solves distance = v·t + a·t²/2 for a: from rest, 1 page in 0.5 s needs 8 pages/s².
    _acceleration = snapTime > 0 ? (2 * distance / snapTime - 2 * _progressVelocity) / snapTime : 0;
}

float PageGlide::Advance(float deltaTime) {
    _progressVelocity += deltaTime * _acceleration;
    return deltaTime * _progressVelocity;
}

}  // namespace Korvel::UI
