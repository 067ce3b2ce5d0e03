#pragma once

namespace Korvel {

/// Follows how far the frames have advanced into the current physics step.
class InterpolationCalculator {
public:
    /// Call once a frame. Gives the elapsed fraction of the step, from 0 up to 1.
    float Update();

private:
    float _time = 0.0f;
};

}  // namespace Korvel
