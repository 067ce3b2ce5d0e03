#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"

namespace Korvel {

enum class HapticPreset { Selection, Success, Warning, Failure, Light, Medium, Heavy, Rigid, Soft, None };

/// One stretch of vibration; in text, its four numbers in this order.
struct HapticPulse {
    static void Describe(Fields<HapticPulse>& fields);

    float start = 0;  ///< Seconds into its pattern.
    float seconds = 0;
    float intensity = 1;     ///< From 0 to 1.
    float sharpness = 0.5f;  ///< From 0, dull, to 1, crisp.
};

class HapticPattern final : public Asset {
public:
    static void Describe(Fields<HapticPattern>& fields);

    std::vector<HapticPulse> pulses;
};

/// The host's vibration motor.
class IHapticDevice {
public:
    virtual ~IHapticDevice() = default;

    /// Replaces whatever vibration is under way.
    virtual void Vibrate(float intensity, float sharpness, float seconds) = 0;
    virtual void Stop() = 0;
    /// False for a motor too sluggish to follow a pattern.
    virtual bool PlaysPatterns() const { return true; }
};

/// Vibration, on real time; reach it by `World::Get<Haptics>()`. There is one motor, so each effect cuts off the one
/// before it.
class Haptics : public Object {
public:
    Haptics();

    void PlayPreset(HapticPreset preset);
    /// One short tap.
    void PlayTransient(float intensity, float sharpness);

    void StartContinuous(float intensity, float sharpness, float seconds);
    /// Changes the feel of the continuous vibration, if one is under way, for the rest of its time.
    void UpdateContinuous(float intensity, float sharpness);
    void StopContinuous();

    /// A device that plays no patterns gets the `fallback`.
    void PlayPattern(const HapticPattern& pattern, HapticPreset fallback);

    void StopAll();

    std::shared_ptr<IHapticDevice> device;  ///< Without one, nothing is felt.

private:
    void Play(std::vector<HapticPulse> pulses);
    void SendDuePulses();

    std::vector<HapticPulse> _waiting;  ///< Earliest first, timed from `_startTime`.
    float _startTime = 0;
    float _continuousEndTime = 0;
};

}  // namespace Korvel
