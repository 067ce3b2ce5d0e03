/*
 * Runs a unit's rank from level start to upgrade. `Start` hides the instance, gives it this
 * spawner and leaves the rest to a deferred routine, which asks output 0 for a gate and shows the
 * unit at once or when that gate opens. Showing applies the saved rank through `ApplyRank`, which
 * upgrades use too: it opens the gates of the ranks it passes and swaps the rank behaviour. The
 * rank is held in `_rank` and, between sessions, in the game progress under `_uniqueId`.
 */
#include "idle/units/unit_spawner_component.h"

#include <algorithm>

#include <fmt/format.h>

#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/levels/base_level_player.h"

namespace Korvel::IdleGame {

bool UnitUtils::CanBeUpgraded(const IUnit& unit) {
    const Ref<UnitSpawnerData> spawner = unit.Spawner();
    return spawner && spawner->CanBeUpgraded();
}

void UnitSpawnerData::RankData::Describe(Fields<RankData>& fields) {
    fields.Add("hasInput", &RankData::hasInput)
        .Add("hasOutput", &RankData::hasOutput)
        .Add("costOverride", &RankData::costOverride);
}

RankState& UnitSpawnerData::RankData::EnsureInit() {
    if (!_state) _state = std::make_shared<RankState>();
    return *_state;
}

// A rank without a state has nobody waiting for it. The flag is set and the handlers are taken out
// before they run, so a nested call returns false and no handler runs twice.
bool UnitSpawnerData::RankData::TryUnlock(bool animation) {
    if (!_state || _state->unlocked) return false;
    _state->unlocked = true;
    Event<bool> waiting = std::exchange(_state->callback, {});
    waiting(animation);
    return true;
}

void UnitSpawnerData::Describe(Fields<UnitSpawnerData>& fields) {
    fields.Base<PrefabSpawnerData>()
        .Add("defaultRank", &UnitSpawnerData::defaultRank)
        .Add("ranks", &UnitSpawnerData::ranks)
        .Add("connections", &UnitSpawnerData::connections);
}

void UnitSpawnerData::Start(const InitArgs& args) {
    PrefabSpawnerData::Start(args);
    _player = args.player.As<HyperCasualSetup::BaseLevelPlayer>();
    Core::LevelId level;
    if (_player && _player->Context() && _player->Context()->GetMenuManager()) {
        level = _player->Context()->GetMenuManager()->LastOpenedId();
    }
    // Level 3 and component 12 give "unit_3-12". Saved ranks are found by this key, so a change of
    // its format loses them.
    _uniqueId = fmt::format("unit_{}-{}", level.Value(), args.componentId);
    _components = args.components;
    // From -1 the first `ApplyRank` walk begins at rank 0 and so opens the gates of the lower
    // ranks too.
    _rank = -1;
    if (Instance()) {
        Instance()->GetSceneObject().SetActive(false);
        _unitInstance = Instance()->GetComponent<IUnit>();
    }
    if (_unitInstance) {
        _unitInstance->SetSpawner(this);
        for (int i = 0; i < _unitInstance->RankCount(); ++i) {
            if (const Ref<IUnitRank> rank = _unitInstance->GetRank(i)) rank->Start(args);
        }
    }
    args.player->FixedRoutineManager().DoAction(Bind(this, &UnitSpawnerData::DeferredStart));
}

// The gate belongs to the spawner that answers and is shared with it, so its `TryUnlock` later
// calls `BecomeVisible` here and passes on its animation flag.
void UnitSpawnerData::DeferredStart(bool completed) {
    if (!completed) return;
    const Value answer = Fire(0);
    const std::shared_ptr<RankState> gate = answer.AsShared<RankState>();
    if (gate && !gate->unlocked) {
        gate->callback += Bind(this, &UnitSpawnerData::BecomeVisible);
    } else {
        BecomeVisible(false);
    }
}

void UnitSpawnerData::BecomeVisible(bool animation) {
    SetVisible(true);
    ApplyRank(SavedRank(), animation);
}

// With three ranks, a saved 5 becomes 2 and the default of -1 becomes 0; with no ranks the result
// is 0.
int UnitSpawnerData::SavedRank() const {
    const auto context = _player ? _player->Context() : nullptr;
    const int saved = context ? context->GameProgressValue().GetInt(_uniqueId, defaultRank) : defaultRank;
    // Ranks may have been taken away from a unit since the save.
    return std::clamp(saved, 0, std::max(RankCount() - 1, 0));
}

int UnitSpawnerData::RankCount() const {
    return _unitInstance ? _unitInstance->RankCount() : 0;
}

bool UnitSpawnerData::IsVisible() const {
    return Instance() && Instance()->GetSceneObject().IsActiveSelf();
}

void UnitSpawnerData::SetVisible(bool visible) {
    if (Instance() && IsVisible() != visible) Instance()->GetSceneObject().SetActive(visible);
}

// From rank 2 of three, `ApplyLastLevel` stays at 2, `Loop` goes to 0 and `Stop` gives 3, which is
// no rank: callers must check the range or ask `CanBeUpgraded` first.
int UnitSpawnerData::CalculateNextRank(int rank) const {
    const int next = rank + 1;
    const int count = RankCount();
    switch (_unitInstance ? _unitInstance->UpgradeStyleWhenMaxed() : IUnit::UpgradeStyle::Stop) {
        case IUnit::UpgradeStyle::ApplyLastLevel: return std::min(next, count - 1);
        case IUnit::UpgradeStyle::Loop: return count == 0 ? next : next % count;
        case IUnit::UpgradeStyle::Stop: break;
    }
    return next;
}

bool UnitSpawnerData::CanBeUpgraded() const {
    return (_unitInstance && _unitInstance->UpgradeStyleWhenMaxed() != IUnit::UpgradeStyle::Stop) ||
           _rank + 1 < RankCount();
}

// An override counts as soon as it has an item set; otherwise the unit's own price applies. When
// there is no next rank, the cluster is empty.
HyperCasualSetup::ItemCluster UnitSpawnerData::GetUpgradeCost() const {
    const int next = CalculateNextRank(_rank);
    if (next >= 0 && next < static_cast<int>(ranks.size())) {
        const HyperCasualSetup::ItemCluster& cost = ranks[static_cast<std::size_t>(next)].costOverride;
        if (cost.Set()) return cost;
    }
    return _unitInstance && next >= 0 && next < RankCount() ? _unitInstance->GetDefaultCost(next)
                                                            : HyperCasualSetup::ItemCluster();
}

void UnitSpawnerData::Upgrade() {
    if (!CanBeUpgraded()) return;
    const int next = CalculateNextRank(_rank);
    const auto context = _player ? _player->Context() : nullptr;
    // `ApplyLastLevel` at the last rank yields the same rank: nothing new to save, but it is
    // applied again below with its animation.
    if (next != _rank && context) {
        context->GameProgressValue().SetInt(_uniqueId, next);
        context->RequestSave();
    }
    ApplyRank(next, true);
}

UnitSpawnerData::RankData* UnitSpawnerData::FindRank(int rank) {
    return rank >= 0 && rank < static_cast<int>(ranks.size()) ? &ranks[static_cast<std::size_t>(rank)] : nullptr;
}

// Walks from the current rank to `value` instead of jumping, so that a load at rank 2 also opens
// ranks 0 and 1 for those waiting. At least one step is made, even when the rank stays the same.
void UnitSpawnerData::ApplyRank(int value, bool animation) {
    if (!_unitInstance) {
        throw InvalidOperation(fmt::format("{}: the spawned object carries no unit.", Instance()->Name()));
    }
    const int count = RankCount();
    if (count == 0) return;
    value = std::clamp(value, 0, count - 1);
    // Every rank is reached within `count` steps, whatever the style; a stray one ends the walk there.
    for (int step = 0; step == 0 || (_rank != value && step <= count); ++step) {
        _rank = CalculateNextRank(_rank);
        // Going from 2 back to 0 of three ranks under `Stop` steps to 3, out of range, and so
        // lands on the target directly.
        if (_rank < 0 || _rank >= count) _rank = value;
        RankData* passed = FindRank(_rank);
        if (passed && passed->TryUnlock(animation) && passed->hasOutput) Fire(c_rankOutputOffset + _rank);
    }
    _rank = value;
    _unitInstance->SetLevel(value, !animation);
    // The old behaviour is disabled before the new one is enabled, so a rank applied again gets a
    // matching pair of calls.
    if (_lastRank) _lastRank->OnRankDisable();
    _lastRank = _unitInstance->GetRank(value);
    if (_lastRank) _lastRank->OnRankEnable(*_unitInstance, value);
}

// Index 258 asks for rank 2. The answer is the shared state itself, not a copy, so the asker can
// subscribe to it and be called when `ApplyRank` gets there.
Value UnitSpawnerData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& /*input*/) {
    if (index == 0) return Value(std::string("example output"));
    const int rank = index - c_rankInputOffset;
    RankData* data = FindRank(rank);
    if (!data) return {};
    RankState& state = data->EnsureInit();
    state.unlocked = _rank >= rank;
    return Value(data->State());
}

void UnitSpawnerData::End() {
    PrefabSpawnerData::End();
    if (_lastRank) _lastRank->OnRankDisable();
    _lastRank = nullptr;
}

}  // namespace Korvel::IdleGame
