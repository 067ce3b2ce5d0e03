#pragma once

#include <chrono>

namespace Korvel::Host {

/// Keeps frames to a rate. A late frame is not made up for by hurrying the next.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last. A rate of 0 or less sets no limit.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

}  // namespace Korvel::Host
