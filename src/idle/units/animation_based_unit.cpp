/*
 * Turns a rank number into an animator state, a default price and an optional rank behaviour, all
 * read from one table behind a single bounds check. A level set before the animator is ready is
 * parked, and the frame callback plays it once the animator can take it. The player and its
 * context are reached through the spawner, so both are absent until one is set.
 */
#include "idle/units/animation_based_unit.h"

#include <fmt/format.h>

#include "engine/animator/animator.h"
#include "engine/core/error.h"
#include "frame/levels/base_level_player.h"
#include "idle/units/unit_spawner_component.h"

namespace Korvel::IdleGame {

void AnimationBasedUnit::RankInfo::Describe(Fields<RankInfo>& fields) {
    fields.Add("animationState", &RankInfo::animationState)
        .Add("cost", &RankInfo::cost)
        .Add("rankComponent", &RankInfo::rankComponent);
}

void AnimationBasedUnit::Describe(Fields<AnimationBasedUnit>& fields) {
    fields.Add("animator", &AnimationBasedUnit::animator)
        .Add("ranks", &AnimationBasedUnit::ranks)
        .Add("upgradeEffect", &AnimationBasedUnit::upgradeEffect)
        .Add("upgradeStyle", &AnimationBasedUnit::upgradeStyle);
}

const AnimationBasedUnit::RankInfo& AnimationBasedUnit::At(int index) const {
    if (index < 0 || index >= RankCount()) {
        throw std::out_of_range(fmt::format("{}: there is no rank {}.", Name(), index));
    }
    return ranks[static_cast<std::size_t>(index)];
}

HyperCasualSetup::ItemCluster AnimationBasedUnit::GetDefaultCost(int index) const {
    return At(index).cost;
}

// An empty component means a rank without behaviour and gives null; one of another type throws, so
// a wrong setup can't pass for that case.
Ref<IUnitRank> AnimationBasedUnit::GetRank(int index) const {
    const Ref<Component>& component = At(index).rankComponent;
    if (!component) return nullptr;
    Ref<IUnitRank> rank = component.As<IUnitRank>();
    if (!rank) {
        const Component& wrongKind = *component;
        throw InvalidCast(typeid(wrongKind), typeid(IUnitRank));
    }
    return rank;
}

Ref<HyperCasualSetup::BaseLevelPlayer> AnimationBasedUnit::Player() const {
    return _spawner ? _spawner->Player() : nullptr;
}

Ref<HyperCasualSetup::AGameContext> AnimationBasedUnit::Context() const {
    const auto player = Player();
    return player ? player->Context() : nullptr;
}

// The rank is checked first, so a bad one throws before anything changes. Until the animator is
// ready, a second call replaces the parked state.
void AnimationBasedUnit::SetLevel(int rank, bool initial) {
    const AnimationBlock block{At(rank).animationState, initial};
    if (!animator || animator->IsInitialized()) {
        Apply(block);
    } else {
        _waitingState = block;
        SetEnabled(true);
    }
}

void AnimationBasedUnit::Apply(const AnimationBlock& block) {
    if (animator) animator->Play(block.state, 0, block.immediate ? 1.0f : 0.0f);
    if (upgradeEffect) upgradeEffect->Play();
}

void AnimationBasedUnit::OnFrame() {
    if (animator && !animator->IsInitialized()) return;
    // The parked state is emptied as it is handed over, so it plays once; the next frame finds
    // state 0 and switches the callback off.
    if (_waitingState.state != StateId())
        Apply(std::exchange(_waitingState, {}));
    else
        SetEnabled(false);
}

}  // namespace Korvel::IdleGame
