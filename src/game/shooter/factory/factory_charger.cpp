/*
 * Lights one station of a rack per call to Next, picks the battery model that fits the level, and
 * replays the sparkles of the lit stations. Next, Clear and the sparkle coroutine meet in _current
 * and in the active flags of the station objects, which double as the record of what is filled.
 * Init hides the station objects but leaves the models and _current as they are.
 */
#include "game/shooter/factory/factory_charger.h"

#include <algorithm>

#include "effects/visual/particle_effect.h"
#include "engine/animator/animator.h"

namespace Korvel::Shooter {

void ChargerData::Describe(Fields<ChargerData>& fields) {
    fields.Add("transformPoint", &ChargerData::transformPoint)
        .Add("models", &ChargerData::models)
        .Add("newChargerAddedEffect", &ChargerData::newChargerAddedEffect);
}

void FactoryCharger::Describe(Fields<FactoryCharger>& fields) {
    fields.Add("_animator", &FactoryCharger::_animator)
        .Add("_chargerShakeAnim", &FactoryCharger::_chargerShakeAnim)
        .Add("_chargerStationPoints", &FactoryCharger::_chargerStationPoints);
}

void FactoryCharger::Init() {
    for (const ChargerData& station : _chargerStationPoints) station.transformPoint->GetSceneObject().SetActive(false);
}

void FactoryCharger::Next(int level) {
    if (_chargerStationPoints.empty()) return;
    const ChargerData& station = _chargerStationPoints.at(static_cast<std::size_t>(_current));
    station.transformPoint->GetSceneObject().SetActive(true);
    if (!station.models.empty()) {
        const int last = static_cast<int>(station.models.size()) - 1;
        // Levels count from 1 and models from 0, with both ends held in range: of four models,
        // level 1 shows model 0, and level 9 shows model 3.
        station.models[static_cast<std::size_t>(std::clamp(level - 1, 0, last))]->SetActive(true);
    }
    // Clear sets _current back to 0, which keeps the next at() in range.
    if (++_current == static_cast<int>(_chargerStationPoints.size())) Clear();
    if (_animator) _animator->Play(_chargerShakeAnim, 0);
    StartCoroutine(PlayStationEffects());
}

void FactoryCharger::Clear() {
    for (const ChargerData& station : _chargerStationPoints) {
        for (const Ref<SceneObject>& model : station.models) model->SetActive(false);
        station.transformPoint->GetSceneObject().SetActive(false);
    }
    _current = 0;
}

Task FactoryCharger::PlayStationEffects() {
    for (std::size_t index = 0; index < _chargerStationPoints.size(); ++index) {
        const ChargerData& station = _chargerStationPoints[index];
        // Dark stations cost no time, so with stations 0 and 2 lit the sparkles come after 0.1 and
        // 0.2 seconds.
        if (!station.transformPoint->GetSceneObject().IsActiveSelf()) continue;
        co_await Wait::Seconds(EffectInterval);
        if (station.newChargerAddedEffect) station.newChargerAddedEffect->Play();
    }
}

}  // namespace Korvel::Shooter
