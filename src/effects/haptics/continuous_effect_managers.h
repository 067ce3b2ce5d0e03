#pragma once

#include <vector>

#include "engine/audio/haptics.h"

// A world has one of each, shared by all of its haptic effects.

namespace Korvel::HapticsSupport {

/// Imitates a continuous vibration by repeating preset pulses.
///
/// Vibrations end on real time but repeat on the physics clock, so in a paused game they run out in silence.
class ContinuousAndroidEffectManager {
public:
    static constexpr float delay = 0.11f;  ///< The least time between two pulses.

    /// Lengthens the vibration of this kind by `duration`, or starts it.
    void Play(float duration, HapticPreset hapticType);
    /// Pulses the oldest kind if a pulse is due; calling it more often pulses no faster.
    void Update();
    /// Forgets the vibrations that have run out.
    void CleanUpVibrates();
    bool IsPlaying() const;
    void Stop() { vibrates.Clear(); }

    OrderedMap<HapticPreset, float> vibrates;  ///< When each kind ends.

private:
    std::vector<HapticPreset> _hapticsToDelete;
    float _lastVibrationTime = 0;
};

/// Lets several players share the device's own continuous vibration: it stops when the last of them does.
class ContinuousEffectManager {
public:
    /// Joining a vibration under way changes its feel but not its end. Every motor we drive can hold a vibration, so
    /// the fallback preset is never needed.
    void Play(float intensity, float sharpness, float duration, HapticPreset fallbackOldiOS);
    bool IsPlaying() const;
    void Stop();

private:
    int _parallelPlayCount = 0;
    float _vibrationEndTime = 0;
};

}  // namespace Korvel::HapticsSupport
