/*
 * Keeps two running times, game and real, and a fixed time that trails game time in whole physics
 * steps. `World::Step` calls `BeginFrame` once, then `BeginPhysicsStep` until it returns false,
 * with `EndPhysicsStep` after each step it granted. `Time` reads the same `Clock` service, and the
 * physics flag decides which delta it reports.
 */
#include "engine/core/time.h"

#include <ctime>

#include "engine/core/world.h"

namespace Korvel {
namespace {

const Clock& Clocks() {
    return World::Get<Clock>();
}

}  // namespace

void Clock::BeginFrame(float realSeconds) {
    ++_frameCount;
    _realDelta = realSeconds;
    _realNow += realSeconds;
    // The cap comes before the scale: a stall of 1 s at scale 2 gives 1/3 * 2, about 0.67 game
    // seconds.
    _delta = std::min(realSeconds, MaxFrameTime) * _scale;
    _now += _delta;
    if (_drivenWallTime) {
        *_drivenWallTime += std::chrono::round<WallTime::duration>(std::chrono::duration<double>(realSeconds));
    }
}

bool Clock::BeginPhysicsStep() {
    // With steps of 0.02 and game time at 0.05, two steps run and 0.01 stays over for later
    // frames.
    if (_fixedNow + _fixedDelta > _now) return false;
    _fixedNow += _fixedDelta;
    _inPhysicsStep = true;
    return true;
}

float Time::Now() {
    return InPhysicsStep() ? FixedNow() : static_cast<float>(Clocks()._now);
}

float Time::Delta() {
    const Clock& clock = Clocks();
    return clock._inPhysicsStep ? clock._fixedDelta : clock._delta;
}

float Time::UnscaledNow() {
    return static_cast<float>(Clocks()._realNow);
}

float Time::UnscaledDelta() {
    return Clocks()._realDelta;
}

float Time::FixedNow() {
    return static_cast<float>(Clocks()._fixedNow);
}

float Time::FixedDelta() {
    return Clocks()._fixedDelta;
}

void Time::SetFixedDelta(float seconds) {
    // The negated test also turns away NaN. A step of 0 would keep `BeginPhysicsStep` returning
    // true forever.
    if (!(seconds > 0)) throw std::invalid_argument("The physics step must be longer than 0.");
    World::Get<Clock>()._fixedDelta = seconds;
}

bool Time::InPhysicsStep() {
    return Clocks()._inPhysicsStep;
}

float Time::StepFraction() {
    const Clock& clock = Clocks();
    // Before a frame's due steps have run, the lag can exceed one step, hence the clamp.
    return std::clamp(static_cast<float>((clock._now - clock._fixedNow) / clock._fixedDelta), 0.0f, 1.0f);
}

float Time::Scale() {
    return Clocks()._scale;
}

void Time::SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) throw std::invalid_argument("The time scale must be 0 or more.");
    World::Get<Clock>()._scale = scale;
}

int Time::FrameCount() {
    return Clocks()._frameCount;
}

Clock::WallTime Time::WallTime() {
    return Clocks()._drivenWallTime.value_or(std::chrono::system_clock::now());
}

std::int64_t Time::UtcTicks() {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    constexpr sys_days firstDay = year(1) / January / 1;
    return (floor<Ticks>(WallTime()) - firstDay).count();
}

std::int64_t Time::LocalTicks() {
    if (Clocks()._drivenWallTime) return UtcTicks();
    const std::time_t now = std::chrono::system_clock::to_time_t(WallTime());
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_gmtoff` is in seconds east of UTC, so one hour ahead adds 36,000,000,000 ticks.
    return UtcTicks() + local.tm_gmtoff * TicksPerSecond;
}

}  // namespace Korvel
