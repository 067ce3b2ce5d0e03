#pragma once

#include <vector>

#include "engine/animator/state_id.h"
#include "engine/scene/behaviour.h"
#include "foundation/reuse/a_reusable_item.h"
#include "idle/units/i_unit.h"

namespace Korvel {
class Animator;
}

namespace Korvel::IdleGame {

/// The stock unit: each rank is an animator state, played to its end on load and from its start on an upgrade.
class AnimationBasedUnit final : public Behaviour, public IUnit {
public:
    struct RankInfo {
        static void Describe(Fields<RankInfo>& fields);
        StateId animationState;
        HyperCasualSetup::ItemCluster cost;
        Ref<Component> rankComponent;  ///< Must be an `IUnitRank` when set.
    };

    /// A state waiting for the animator; state 0 is none.
    struct AnimationBlock {
        StateId state;
        bool immediate = false;
    };

    static void Describe(Fields<AnimationBasedUnit>& fields);

    Ref<UnitSpawnerData> Spawner() const override { return _spawner; }
    void SetSpawner(Ref<UnitSpawnerData> spawner) override { _spawner = std::move(spawner); }
    void SetLevel(int rank, bool initial) override;
    int RankCount() const override { return static_cast<int>(ranks.size()); }
    HyperCasualSetup::ItemCluster GetDefaultCost(int index) const override;
    Ref<IUnitRank> GetRank(int index) const override;
    UpgradeStyle UpgradeStyleWhenMaxed() const override { return upgradeStyle; }

    void Apply(const AnimationBlock& block);

    Ref<Animator> animator;
    std::vector<RankInfo> ranks;
    Ref<AReusableItem> upgradeEffect;
    UpgradeStyle upgradeStyle = UpgradeStyle::Stop;

protected:
    void OnCreate() override { SetEnabled(false); }
    void OnFrame() override;

private:
    const RankInfo& At(int index) const;

    AnimationBlock _waitingState;
    Ref<UnitSpawnerData> _spawner;
};

}  // namespace Korvel::IdleGame
