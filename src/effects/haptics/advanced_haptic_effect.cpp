/*
 * Plays one haptic effect in the way its Android settings select. Presets and patterns go straight
 * to Haptics, continuous vibrations to a manager shared by the world, and transient ones to the
 * scene's queue under this item's instance id. Stopping follows the same split, with
 * `_continuousStarted` recording whether this item has a continuous vibration to end.
 */
#include "effects/haptics/advanced_haptic_effect.h"

#include "effects/haptics/transient_vibration_module.h"
#include "engine/core/world.h"

namespace Korvel::HapticsSupport {

void AdvancedHapticEffect::VibrationType::Describe(Fields<VibrationType>& fields) {
    fields.Add("hapticType", &VibrationType::hapticType)
        .Add("intensity", &VibrationType::intensity)
        .Add("sharpness", &VibrationType::sharpness)
        .Add("duration", &VibrationType::duration)
        .Add("fallbackOld", &VibrationType::fallbackOld)
        .Add("presetHapticType", &VibrationType::presetHapticType)
        .Add("hapticPattern", &VibrationType::hapticPattern);
}

void AdvancedHapticEffect::Describe(Fields<AdvancedHapticEffect>& fields) {
    fields.Add("IOSVibrationType", &AdvancedHapticEffect::IOSVibrationType)
        .Add("AndroidVibrationType", &AdvancedHapticEffect::AndroidVibrationType);
}

void AdvancedHapticEffect::OnPlay() {
    const VibrationType& settings = AndroidVibrationType;
    switch (settings.hapticType) {
        case HapticType::Preset: World::Get<Haptics>().PlayPreset(settings.presetHapticType); break;
        case HapticType::Continuous:
            // While the flag is set, playing again adds no more time to the shared vibration;
            // StopContinuous clears it.
            if (std::exchange(_continuousStarted, true)) break;
            World::Get<ContinuousAndroidEffectManager>().Play(settings.duration, settings.presetHapticType);
            break;
        case HapticType::Transient:
            // The Android values fill both platforms' parameters. The instance id lets a replay
            // renew the queued entry and lets Stop find it.
            TransientVibrationModule::Instance().AddVibration(settings.intensity, settings.sharpness,
                                                              settings.intensity, settings.sharpness, settings.duration,
                                                              InstanceId());
            break;
        case HapticType::Advanced:
            if (settings.hapticPattern)
                World::Get<Haptics>().PlayPattern(*settings.hapticPattern, settings.fallbackOld);
            break;
    }
}

void AdvancedHapticEffect::Stop() {
    // A preset or pattern is left to finish here; StopImmediately is what cuts it short.
    const HapticType type = AndroidVibrationType.hapticType;
    if (type == HapticType::Continuous) StopContinuous();
    if (type == HapticType::Transient) TransientVibrationModule::Instance().RemoveVibration(InstanceId());
}

void AdvancedHapticEffect::StopImmediately() {
    const HapticType type = AndroidVibrationType.hapticType;
    if (type == HapticType::Preset || type == HapticType::Advanced) {
        World::Get<Haptics>().StopAll();
    } else {
        Stop();
    }
}

void AdvancedHapticEffect::StopContinuous() {
    // Testing and clearing the flag together makes a second call harmless, as when OnDisable
    // follows Stop, and keeps an item that started nothing from silencing others.
    if (!std::exchange(_continuousStarted, false)) return;
    World::Get<ContinuousEffectManager>().Stop();
    World::Get<ContinuousAndroidEffectManager>().Stop();
}

void AdvancedHapticEffect::OnFrame() {
    // This runs whatever the item's own kind, so a preset item also drives vibrations that others
    // began.
    World::Get<ContinuousAndroidEffectManager>().Update();
}

}  // namespace Korvel::HapticsSupport
