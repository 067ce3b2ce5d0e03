#pragma once

#include <memory>
#include <string>
#include <vector>

#include "components/spawners/prefab_spawner_component.h"
#include "engine/core/event.h"
#include "idle/units/i_unit.h"

namespace Korvel::HyperCasualSetup {
class BaseLevelPlayer;
}

namespace Korvel::IdleGame {

/// Whether a rank has been reached, for those who wait for it.
struct RankState final : Object {
    /// Raised once, when the rank is reached, with whether that is to be animated.
    Event<bool> callback;
    bool unlocked = false;
};

/// Places an upgradable unit and owns its saved rank: it works out the next rank and its price, applies ranks, keeps
/// the unit hidden until another unit reaches a rank, and signals output 256 + k when rank k is reached.
///
/// Its output 0 is wired to input 256 + k of the unit it waits for; without that it shows up at once.
class UnitSpawnerData : public Core::Components::PrefabSpawnerData {
public:
    static constexpr int c_rankInputOffset = 256;
    static constexpr int c_rankOutputOffset = 256;

    struct RankData {
        static void Describe(Fields<RankData>& fields);

        RankState& EnsureInit();
        /// True when it unlocked now.
        bool TryUnlock(bool animation);
        const std::shared_ptr<RankState>& State() const { return _state; }

        bool hasInput = false;
        bool hasOutput = false;
        HyperCasualSetup::ItemCluster costOverride;  ///< Used when bound to an item set.

    private:
        std::shared_ptr<RankState> _state;
    };

    static void Describe(Fields<UnitSpawnerData>& fields);

    void Start(const InitArgs& args) override;
    void End() override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
    LogicConnections* Connections() override { return &connections; }
    void SetConnections(const LogicConnections& value) override { connections = value; }

    int CalculateNextRank(int rank) const;
    HyperCasualSetup::ItemCluster GetUpgradeCost() const;
    /// Moves to the next rank, saves it and applies it with animation; nothing at a last rank that stops.
    void Upgrade();
    void ApplyRank(int value, bool animation);
    bool CanBeUpgraded() const;

    /// -1 until the unit shows up.
    int Rank() const { return _rank; }
    int RankCount() const;
    bool IsVisible() const;
    void SetVisible(bool visible);
    const Ref<IUnit>& UnitInstance() const { return _unitInstance; }
    const std::string& UniqueId() const { return _uniqueId; }
    const Ref<HyperCasualSetup::BaseLevelPlayer>& Player() const { return _player; }

    int defaultRank = -1;  ///< Applied when nothing is saved; -1 means rank 0.
    std::vector<RankData> ranks;
    LogicConnections connections;

protected:
    std::shared_ptr<Core::ComponentMap> _components;

private:
    void DeferredStart(bool completed);
    void BecomeVisible(bool animation);
    int SavedRank() const;
    RankData* FindRank(int rank);

    Ref<HyperCasualSetup::BaseLevelPlayer> _player;
    int _rank = -1;
    Ref<IUnitRank> _lastRank;
    Ref<IUnit> _unitInstance;
    std::string _uniqueId;
};
using UnitSpawnerComponent = Core::ComponentDefinitionOf<UnitSpawnerData>;

}  // namespace Korvel::IdleGame
