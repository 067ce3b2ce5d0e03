/*
 * Runs a queue of timed transient vibrations from one behaviour shared by the scene. AddVibration
 * queues or renews an entry and wakes the module; OnFrame pulses the front entry, drops it once
 * its time is up, and puts the module to sleep when nothing is left. End times are fixed on
 * adding, so they run down while an entry waits.
 */
#include "effects/haptics/transient_vibration_module.h"

#include <algorithm>

#include "engine/audio/haptics.h"
#include "engine/scene/scene.h"

namespace Korvel {
namespace {

struct KnownModule {
    Ref<TransientVibrationModule> instance;
};

}  // namespace

TransientVibrationModule& TransientVibrationModule::Instance() {
    Ref<TransientVibrationModule>& instance = World::Get<KnownModule>().instance;
    if (!instance) instance = Scene::FindComponent<TransientVibrationModule>();
    if (!instance) instance = SceneObject::Create("TransientVibrationModule").AddComponent<TransientVibrationModule>();
    return *instance;
}

void TransientVibrationModule::AddVibration(float androidIntensity, float androidSharpness, float iosIntensity,
                                            float iosSharpness, float duration, std::uint64_t id) {
    auto entry = std::ranges::find(_effects, id, &PlayingEffect::id);
    // `emplace` returns the new entry's place, so the assignment below serves both a new and a
    // renewed id.
    if (entry == _effects.end()) entry = _effects.emplace(entry);
    *entry = {id, Time::UnscaledNow() + duration, androidIntensity, androidSharpness, iosIntensity, iosSharpness};
    SetEnabled(true);
}

void TransientVibrationModule::RemoveVibration(std::uint64_t id) {
    std::erase_if(_effects, [id](const PlayingEffect& effect) { return effect.id == id; });
}

void TransientVibrationModule::OnFrame() {
    const float now = Time::UnscaledNow();
    if (now < _vibrationSmallCooldown) return;
    _vibrationSmallCooldown = now + VIBRATION_INTERVAL;
    if (_effects.empty()) return SetEnabled(false);

    const PlayingEffect& oldest = _effects.front();
    World::Get<Haptics>().PlayTransient(oldest.androidIntensity, oldest.androidSharpness);
    // Checked after the pulse, so an entry that expired while waiting still gets one. Of two
    // 0.25-second entries added together, the first pulses until about 0.3 and the second once, at
    // about 0.4.
    if (now >= oldest.endTime) _effects.erase(_effects.begin());
}

}  // namespace Korvel
