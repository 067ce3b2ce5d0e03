/*
 * Freezes the elapsed time at the first stop; later stops keep that value, and a report stops the
 * clock too.
 */
#include "foundation/utilities/simple_stopwatch.h"

#include "engine/core/text_format.h"

namespace Korvel {

void SimpleStopwatch::Stop() {
    if (_runningSince) timeSpan = Clock::now() - *_runningSince;
    _runningSince.reset();
}

void SimpleStopwatch::Reset() {
    _runningSince.reset();
    timeSpan = {};
}

std::string SimpleStopwatch::ReportMeasurement() {
    using namespace std::chrono_literals;
    Stop();
    // Each division drops its remainder: 3,723,456 ms gives 1, 2, 3 and 45.
    return TextFormat::Format("{0:00}:{1:00}:{2:00}.{3:00}", timeSpan / 1h % 24, timeSpan / 1min % 60,
                              timeSpan / 1s % 60, timeSpan / 10ms % 100);
}

}  // namespace Korvel
