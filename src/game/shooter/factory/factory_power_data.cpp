/*
 * Lists the fields of the two tuning records for the field system and picks the money band that a
 * power bar value falls in.
 */
#include "game/shooter/factory/factory_power_data.h"

#include <stdexcept>

#include "engine/core/fields/fields.h"
#include "engine/render/sprite.h"
#include "game/shooter/money/money.h"

namespace Korvel::Shooter {

void FactoryPowerData::Describe(Fields<FactoryPowerData>& fields) {
    fields.Add("progressSpeed", &FactoryPowerData::progressSpeed)
        .Add("progressIncrease", &FactoryPowerData::progressIncrease)
        .Add("progressHighVoltage", &FactoryPowerData::progressHighVoltage)
        .Add("reverProgressSpeed", &FactoryPowerData::reverProgressSpeed)
        .Add("revertProgressDecrease", &FactoryPowerData::revertProgressDecrease);
}

void MoneyPercentageData::Describe(Fields<MoneyPercentageData>& fields) {
    fields.Add("moneyPrefab", &MoneyPercentageData::moneyPrefab)
        .Add("percentage", &MoneyPercentageData::percentage)
        .Add("speedMultiplier", &MoneyPercentageData::speedMultiplier)
        .Add("barSprite", &MoneyPercentageData::barSprite);
}

// Bands must come in ascending order of percentage, since each one starts where the previous one
// ends. The lower bound is inclusive: with bounds 0.3, 0.7 and 1, the value 0.3 gives the second
// band. A value below 0 matches no band and falls back to the first. The result refers into the
// caller's storage, so it lives only as long as the bands do.
const MoneyPercentageData& SelectMoneyBand(std::span<const MoneyPercentageData> bands, float value) {
    if (bands.empty()) throw std::logic_error("The factory has no money bands.");
    float lowerBound = 0;
    for (const MoneyPercentageData& band : bands) {
        if (lowerBound <= value && value < band.percentage) return band;
        lowerBound = band.percentage;
    }
    // A full bar lies on the last bound, which belongs to the last band.
    return value >= bands.back().percentage ? bands.back() : bands.front();
}

}  // namespace Korvel::Shooter
