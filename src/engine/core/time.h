#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace Korvel {

/// The world's clocks. They advance only by what `World::Step` is given; game code reads them through `Time`.
class Clock {
public:
    using WallTime = std::chrono::system_clock::time_point;

    /// A longer frame counts as this much game time, so that a stall can't bury the game in physics steps.
    static constexpr float MaxFrameTime = 1.0f / 3;

    void BeginFrame(float realSeconds);
    /// Enters the next physics step if one is due.
    bool BeginPhysicsStep();
    void EndPhysicsStep() { _inPhysicsStep = false; }

    /// Takes the wall clock off the system's: from now on it advances with the frames, and local time is UTC.
    void SetWallTime(WallTime time) { _drivenWallTime = time; }

private:
    friend class Time;

    double _now = 0;
    double _realNow = 0;
    double _fixedNow = 0;
    float _delta = 0;
    float _realDelta = 0;
    float _fixedDelta = 0.02f;
    float _scale = 1;
    int _frameCount = 0;
    bool _inPhysicsStep = false;
    std::optional<WallTime> _drivenWallTime;
};

/// The current world's time, in seconds. Inside a physics step `Now` and `Delta` read as the fixed ones.
class Time {
public:
    static float Now();
    static float Delta();
    /// Real time since start-up, as of this frame; not affected by the time scale.
    static float UnscaledNow();
    static float UnscaledDelta();

    static float FixedNow();
    static float FixedDelta();
    static void SetFixedDelta(float seconds);
    static bool InPhysicsStep();
    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    static float StepFraction();

    /// Game seconds per real second; 0 pauses. A change shows from the next frame on.
    static float Scale();
    static void SetScale(float scale);

    static int FrameCount();

    static Clock::WallTime WallTime();
    /// The wall clock in 100 ns ticks since 1 January of year 1, the form in which times are saved.
    static std::int64_t UtcTicks();
    static std::int64_t LocalTicks();
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
};

}  // namespace Korvel
