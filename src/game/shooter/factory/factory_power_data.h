#pragma once

#include <span>

#include "engine/core/ref.h"

namespace Korvel {
class Sprite;
template <class T>
class Fields;
}  // namespace Korvel

namespace Korvel::Farlisk {
class Money;
}

namespace Korvel::Shooter {

/// How fast the factory works for one merged battery level. Percentages are points of the power bar.
struct FactoryPowerData {
    static void Describe(Fields<FactoryPowerData>& fields);

    float progressSpeed = 0;     ///< Seconds between ticks, before the money band's multiplier.
    float progressIncrease = 0;  ///< Added per tick; also the amount the popup shows.
    float progressHighVoltage = 0;
    float reverProgressSpeed = 0;      ///< Seconds between drain steps.
    float revertProgressDecrease = 0;  ///< Removed per drain step.
};

/// A band of the power bar: from the previous band's `percentage` up to its own, it sets the money thrown and the
/// tick speed.
struct MoneyPercentageData {
    static void Describe(Fields<MoneyPercentageData>& fields);

    Ref<Farlisk::Money> moneyPrefab;
    float percentage = 0;       ///< The band's upper bound, from 0 to 1.
    float speedMultiplier = 1;  ///< Multiplies the tick interval.
    Ref<Sprite> barSprite;
};

/// The band that `value` lies in; at or above the last bound, the last band. Throws when there is none.
const MoneyPercentageData& SelectMoneyBand(std::span<const MoneyPercentageData> bands, float value);

}  // namespace Korvel::Shooter
