#pragma once

#include "effects/haptics/continuous_effect_managers.h"
#include "foundation/reuse/a_reusable_item.h"

namespace Korvel::HapticsSupport {

/// A preset pulse, a continuous or transient vibration, or a pattern. It never reports active, so it may be played
/// again, or recycled, at any time.
class AdvancedHapticEffect final : public AReusableItem {
public:
    using ContinuousEffectManager = HapticsSupport::ContinuousEffectManager;
    using ContinuousAndroidEffectManager = HapticsSupport::ContinuousAndroidEffectManager;

    enum class HapticType { Preset, Continuous, Transient, Advanced };

    struct VibrationType {
        static void Describe(Fields<VibrationType>& fields);

        HapticType hapticType = HapticType::Preset;
        float intensity = 0;  ///< Of a transient vibration, as is `sharpness`.
        float sharpness = 0;
        float duration = 0;                                       ///< Seconds of a continuous or transient vibration.
        HapticPreset fallbackOld = HapticPreset::Selection;       ///< For a device that plays no patterns.
        HapticPreset presetHapticType = HapticPreset::Selection;  ///< Also what a continuous vibration repeats.
        Ref<HapticPattern> hapticPattern;
    };

    static void Describe(Fields<AdvancedHapticEffect>& fields);

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override { return false; }

    /// If this item started a continuous vibration, ends those of all items.
    void StopContinuous();

    VibrationType IOSVibrationType;      ///< Stored for that platform; this build doesn't read it.
    VibrationType AndroidVibrationType;  ///< The one in force.

protected:
    void OnPlay() override;
    void OnFrame() override;
    void OnDisable() override { StopContinuous(); }

private:
    bool _continuousStarted = false;
};

}  // namespace Korvel::HapticsSupport
