/*
 * Turns passing time into whole numbers of particles. `Advance` adds the stream from the two
 * rates, whose fraction waits in `_owed`, to the bursts made before the step's end less those made
 * before its start. Working from such totals, a long step over several bursts or cycles counts
 * each of them once.
 */
#include "engine/render/particles/emission_clock.h"

#include <algorithm>
#include <cmath>

#include "engine/render/particles/particle_settings.h"

namespace Korvel {
namespace {

double CycleLength(const ParticleSettings& settings) {
    if (settings.duration > 0) return settings.duration;
    // A loop must not have a length of 0, since `BurstsBefore` divides by it.
    if (settings.loop) return 1;
    double lastBurst = 0;
    for (const ParticleSettings::Burst& burst : settings.bursts) lastBurst = std::max<double>(lastBurst, burst.time);
    return lastBurst;
}

/// How many particles all bursts have made before `time`, which counts from the end of the delay.
double BurstsBefore(const ParticleSettings& settings, double time) {
    const auto timesFired = [&](double burstTime) {
        if (time <= burstTime) return 0.0;
        // With a cycle of 2 and a burst at 0.5, time 4.6 gives ceil(2.05) = 3: the bursts at 0.5,
        // 2.5 and 4.5.
        return settings.loop ? std::ceil((time - burstTime) / CycleLength(settings)) : 1.0;
    };
    double total = timesFired(0) * settings.burst;
    for (const ParticleSettings::Burst& burst : settings.bursts) total += timesFired(burst.time) * burst.count;
    return total;
}

}  // namespace

int EmissionClock::Advance(const ParticleSettings& settings, float seconds, float distance) {
    const double from = _elapsed - settings.delay;
    _elapsed += seconds;
    const double to = _elapsed - settings.delay;

    const double end = settings.loop ? to : std::min(to, CycleLength(settings));
    // Only the part of the step after the delay and within the cycle streams: with a delay of 1, a
    // step from 0.9 to 1.1 runs for 0.1.
    const double running = end - std::max(from, 0.0);
    if (running > 0) _owed += settings.rate * running + settings.rateOverDistance * distance;
    const double streamed = std::floor(_owed);
    _owed -= streamed;
    return Math::ToInt(streamed + BurstsBefore(settings, to) - BurstsBefore(settings, from));
}

bool EmissionClock::IsFinished(const ParticleSettings& settings) const {
    // Strict, like the test in `BurstsBefore`, so a burst at the very end of the cycle is counted
    // before the run finishes.
    return !settings.loop && _elapsed - settings.delay > CycleLength(settings);
}

}  // namespace Korvel
