#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "frame/items/item_set.h"

namespace Korvel::HyperCasualSetup::LevelEnergySystem {

/// The energy that starting a level costs. It refills with the wall clock up to a maximum, and both grow with an
/// energy level. Rewards may lift it above the maximum; that surplus stays until spent but doesn't refill.
///
/// Saved are the energy and the time it was taken, so reading it is a sum over the time since.
class LevelEnergyModule : public Behaviour {
public:
    static constexpr std::string_view c_key = "hcsLvlEnMd";

    static void Describe(Fields<LevelEnergyModule>& fields);

    /// The context's module; absent when it has none.
    static Ref<LevelEnergyModule> GetInstance(AGameContext& context);

    /// The local wall clock, in 100 ns ticks since 1 January of year 1.
    static std::int64_t Now();

    float MaxEnergy() const;
    float EnergyPerMinute() const;
    float RawEnergy() const;
    /// Whole units only.
    int Energy() const;
    int Level() const { return _level; }
    /// Keeps the level as the quantity of `levelItem`, and asks for a save.
    void SetLevel(int level);

    /// False, changing nothing, when there is less than `amount`. A spend drops the fraction refilled so far.
    bool TryRemoveEnergy(float amount);
    /// May go above the maximum.
    void AddEnergyForced(float energy);
    void Save(float energy, std::int64_t time);

    Ref<AGameContext> context;  ///< By default the one on this object.
    float totalEnergyPerLevel = 0;
    float totalEnergy = 0;
    float energyFillMinute = 0;  ///< Units refilled per minute.
    float energyFillMinutePerLevel = 0;
    ItemPath levelItem;  ///< Its saved quantity is the energy level; optional.
    std::string save_key{c_key};

protected:
    void OnCreate() override;

private:
    void ReadSave();

    std::string _save_enerjyKey;
    std::int64_t _savedTime = 0;
    float _savedEnergy = 0;
    int _level = 0;
};

}  // namespace Korvel::HyperCasualSetup::LevelEnergySystem
