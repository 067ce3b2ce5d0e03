#pragma once

#include <numeric>

#include "engine/core/math/scalar.h"
#include "engine/core/time.h"

namespace Korvel::Animation {

/// How far a splitter has come through its divisions, on the physics-step clock.
struct DivisionClock {
    /// Seconds since the current division began.
    float LastStatesTime() const { return Time::FixedNow() - stateStartTime; }
    /// Makes the next update move on.
    void FinishCurrentState() { stateStartTime = -Math::Infinity; }

    int currentIndex = 0;
    float stateStartTime = 0;
    float lastAnimStartTime = 0;  ///< Seconds of the clip that the divisions so far account for.
};

float SumOfDurations(const auto& divisions) {
    return std::accumulate(divisions.begin(), divisions.end(), 0.0f,
                           [](float sum, const auto& division) { return sum + division.duration; });
}

}  // namespace Korvel::Animation
