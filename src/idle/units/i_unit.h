#pragma once

#include "frame/items/item_cluster.h"
#include "level/model/base_component.h"

namespace Korvel::IdleGame {

class UnitSpawnerData;
class IUnit;

/// Behaviour that a unit has at one rank only.
class IUnitRank {
public:
    virtual ~IUnitRank() = default;
    virtual void Start(const Core::InitArgs& args) = 0;
    virtual void OnRankEnable(IUnit& unit, int rank) = 0;
    virtual void OnRankDisable() = 0;
};

/// An upgradable object of an idle level, such as a machine or a shop, placed by a unit spawner.
class IUnit {
public:
    /// What follows the last rank.
    enum class UpgradeStyle { Stop = 0, Loop = 1, ApplyLastLevel = 2 };

    virtual ~IUnit() = default;
    virtual Ref<UnitSpawnerData> Spawner() const = 0;
    virtual void SetSpawner(Ref<UnitSpawnerData> spawner) = 0;
    virtual void SetLevel(int rank, bool initial) = 0;
    virtual int RankCount() const = 0;
    virtual HyperCasualSetup::ItemCluster GetDefaultCost(int index) const = 0;
    /// Absent for a rank without rank behaviour.
    virtual Ref<IUnitRank> GetRank(int index) const = 0;
    virtual UpgradeStyle UpgradeStyleWhenMaxed() const = 0;
};

namespace UnitUtils {
/// False for a unit without a spawner.
bool CanBeUpgraded(const IUnit& unit);
}  // namespace UnitUtils

}  // namespace Korvel::IdleGame
