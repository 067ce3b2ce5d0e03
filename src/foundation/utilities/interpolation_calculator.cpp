/*
 * Adds up capped frame times and wraps them at the fixed step: below the cap, frames of 0.015 on a
 * 0.02 step give 0.75, then 0.5.
 */
#include "foundation/utilities/interpolation_calculator.h"

#include <algorithm>

#include "engine/core/math/scalar.h"
#include "engine/core/time.h"

namespace Korvel {

float InterpolationCalculator::Update() {
    _time = Math::Repeat(std::min(_time + Time::Delta(), Clock::MaxFrameTime), Time::FixedDelta());
    return _time / Time::FixedDelta();
}

}  // namespace Korvel
