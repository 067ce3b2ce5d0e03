/*
 * Keeps vibrations going by two means, both ending on the unscaled clock. One manager stores an
 * end time per preset and sends separate pulses from Update; the other counts its players and
 * drives the device's continuous vibration.
 */
#include "effects/haptics/continuous_effect_managers.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Korvel::HapticsSupport {
namespace {

bool IsPast(float realTime) {
    return realTime < Time::UnscaledNow();
}

}  // namespace

void ContinuousAndroidEffectManager::Play(float duration, HapticPreset hapticType) {
    // A new kind starts from now, so 2 seconds played at time 10 end at 12, and 3 more move the
    // end to 15.
    if (!vibrates.Contains(hapticType)) vibrates.Add(hapticType, Time::UnscaledNow());
    vibrates[hapticType] += duration;
}

void ContinuousAndroidEffectManager::Update() {
    // Must come first, so that the front entry pulsed below is one still running.
    CleanUpVibrates();
    if (IsPlaying() && Time::FixedNow() - _lastVibrationTime > delay) {
        World::Get<Haptics>().PlayPreset(vibrates.begin()->first);
        _lastVibrationTime = Time::FixedNow();
    }
}

void ContinuousAndroidEffectManager::CleanUpVibrates() {
    _hapticsToDelete.clear();
    for (const auto& [kind, endTime] : vibrates) {
        if (IsPast(endTime)) _hapticsToDelete.push_back(kind);
    }
    // Removal waits for a second loop because it would disturb the iteration above.
    for (const HapticPreset kind : _hapticsToDelete) vibrates.Remove(kind);
}

bool ContinuousAndroidEffectManager::IsPlaying() const {
    return std::ranges::any_of(vibrates, [](const auto& vibration) { return !IsPast(vibration.second); });
}

void ContinuousEffectManager::Play(float intensity, float sharpness, float duration, HapticPreset) {
    // The count alone is not enough: a vibration can run out before its players call Stop, and
    // then a new one must be started.
    if (_parallelPlayCount != 0 && IsPlaying()) {
        World::Get<Haptics>().UpdateContinuous(intensity, sharpness);
    } else {
        World::Get<Haptics>().StartContinuous(intensity, sharpness, duration);
        _vibrationEndTime = Time::UnscaledNow() + duration;
    }
    ++_parallelPlayCount;
}

bool ContinuousEffectManager::IsPlaying() const {
    return !IsPast(_vibrationEndTime);
}

void ContinuousEffectManager::Stop() {
    // The count drops even if the vibration has already run out. Of three players, the third to
    // stop sees 1 and ends it.
    if (_parallelPlayCount-- == 1 && IsPlaying()) {
        World::Get<Haptics>().StopContinuous();
        _vibrationEndTime = 0;
    }
}

}  // namespace Korvel::HapticsSupport
