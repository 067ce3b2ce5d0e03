#pragma once

namespace Korvel {
template <class T>
class Fields;
}

namespace Korvel::Shooter {

/// What a gate or a bought upgrade improves.
enum class GateUpgradeType { Damage = 0, FireRate = 1, Range = 2 };

/// One upgrade to apply: `value` is added to what `upgradeType` names.
struct UpgradeResultData {
    GateUpgradeType upgradeType = GateUpgradeType::Damage;
    float value = 0;
};

/// Which template the gun fires.
enum class BulletType {
    Zorvex = 0,  ///< The bullet of the current gun model.
    Magnet = 1,  ///< The level end's bullet, which pulls money in.
};

/// An upgrade item: its index in the upgrade item set, and what one bought step adds.
struct IncrementValue {
    static void Describe(Fields<IncrementValue>& fields);

    int index = 0;
    float value = 0;
};

}  // namespace Korvel::Shooter
