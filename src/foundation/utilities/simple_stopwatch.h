#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Korvel {

/// Measures real time from the moment it is made.
class SimpleStopwatch {
public:
    using Clock = std::chrono::steady_clock;

    void Stop();
    /// Back to zero, and stopped.
    void Reset();
    /// Stops, and gives the time as "01:02:03.45". Whole days are left out.
    std::string ReportMeasurement();

    Clock::duration timeSpan{};  ///< What was measured when it stopped.

private:
    std::optional<Clock::time_point> _runningSince = Clock::now();
};

}  // namespace Korvel
