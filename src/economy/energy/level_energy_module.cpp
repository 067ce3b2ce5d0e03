/*
 * Keeps an energy amount that refills with time, without a running timer. Only the amount and the
 * time of the last change are stored, and RawEnergy works out the present amount from them on each
 * call. Changes go through Save, which starts the refill from a new moment, while the level sets
 * both the cap and the rate.
 */
#include "economy/energy/level_energy_module.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "frame/context/a_game_context.h"

namespace Korvel::HyperCasualSetup::LevelEnergySystem {

void LevelEnergyModule::Describe(Fields<LevelEnergyModule>& fields) {
    fields.Add("context", &LevelEnergyModule::context)
        .Add("totalEnergyPerLevel", &LevelEnergyModule::totalEnergyPerLevel)
        .Add("totalEnergy", &LevelEnergyModule::totalEnergy)
        .Add("energyFillMinute", &LevelEnergyModule::energyFillMinute)
        .Add("energyFillMinutePerLevel", &LevelEnergyModule::energyFillMinutePerLevel)
        .Add("levelItem", &LevelEnergyModule::levelItem)
        .Add("save_key", &LevelEnergyModule::save_key);
}

Ref<LevelEnergyModule> LevelEnergyModule::GetInstance(AGameContext& context) {
    const Value key(c_key);
    // OnCreate stores the module under the same key, so the component search serves only calls
    // made before that.
    if (Ref<LevelEnergyModule> stored = context.GetExtra<LevelEnergyModule>(key)) return stored;
    Ref<LevelEnergyModule> module = context.GetComponent<LevelEnergyModule>();
    if (module) context.SetExtra(key, module);
    return module;
}

std::int64_t LevelEnergyModule::Now() {
    return Time::LocalTicks();
}

float LevelEnergyModule::MaxEnergy() const {
    return totalEnergy + totalEnergyPerLevel * static_cast<float>(_level);
}

// Energy gained in a minute, not minutes for a point: 0.5 plus 0.1 a level gives 1 at level 5.
float LevelEnergyModule::EnergyPerMinute() const {
    return energyFillMinute + energyFillMinutePerLevel * static_cast<float>(_level);
}

float LevelEnergyModule::RawEnergy() const {
    const float max = MaxEnergy();
    // An amount above the cap, as AddEnergyForced can leave, is kept whole and does not refill.
    if (_savedEnergy >= max) return _savedEnergy;
    // A clock set back refills nothing, rather than draining what was saved.
    const std::int64_t elapsedTicks = std::max<std::int64_t>(0, Now() - _savedTime);
    const double minutes = static_cast<double>(elapsedTicks) / static_cast<double>(Time::TicksPerSecond * 60);
    // With 3 saved, a cap of 10 and 0.5 a minute, 4 minutes give 5, while 20 minutes give 13, cut
    // to 10. Doubles keep precision that a float would lose on large tick counts.
    const double refilled = static_cast<double>(_savedEnergy) + static_cast<double>(EnergyPerMinute()) * minutes;
    return std::min(static_cast<float>(refilled), max);
}

int LevelEnergyModule::Energy() const {
    return Math::ToInt(std::floor(RawEnergy()));
}

void LevelEnergyModule::SetLevel(int level) {
    _level = level;
    if (!levelItem.set) return;
    context->GameProgressValue().GetQuantityItemSet(*levelItem.set).Set(levelItem.id, level);
    context->RequestSave();
}

bool LevelEnergyModule::TryRemoveEnergy(float amount) {
    // Only whole points can be spent: a raw 2.9 counts as 2, so a request for 3 is refused.
    const int energy = Energy();
    if (amount > static_cast<float>(energy)) return false;
    Save(static_cast<float>(energy) - amount, Now());
    return true;
}

void LevelEnergyModule::AddEnergyForced(float energy) {
    Save(static_cast<float>(Energy()) + energy, Now());
}

// Amount and time belong together, as the refill is counted from this time on top of this amount.
void LevelEnergyModule::Save(float energy, std::int64_t time) {
    _savedEnergy = energy;
    _savedTime = time;
    Serialization::BaseGameProgress& progress = context->GameProgressValue();
    progress.SetFloat(_save_enerjyKey, energy);
    progress.SetLong(save_key, time);
    context->RequestSave();
}

void LevelEnergyModule::OnCreate() {
    Behaviour::OnCreate();
    if (!context) context = GetComponent<AGameContext>();
    // ReadSave uses this key, so it must be built before the callback is handed over.
    _save_enerjyKey = save_key + "en";
    context->SetExtra(Value(c_key), Ref(this));
    context->NotifyOnDataReady(Bind(this, &LevelEnergyModule::ReadSave));
}

void LevelEnergyModule::ReadSave() {
    AGameProgress& progress = context->GameProgressValue();
    // The level comes first because MaxEnergy, the default for a player without saved energy,
    // depends on it.
    if (levelItem.set) _level = progress.GetQuantityItemSet(*levelItem.set)[levelItem.id];
    _savedTime = progress.GetLong(save_key, 0);
    _savedEnergy = progress.GetFloat(_save_enerjyKey, MaxEnergy());
}

}  // namespace Korvel::HyperCasualSetup::LevelEnergySystem
