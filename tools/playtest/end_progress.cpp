#include "playtest/end_progress.h"

#include <algorithm>

#include "components/colliders/collider_component_base.h"
#include "engine/scene/scene.h"
#include "game/end_sequence/runner_end_sequence_collectable.h"
#include "game/end_sequence/runner_end_sequence_component.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/money/money.h"
#include "game/shooter/money/money_component.h"
#include "level/player/level_player.h"

namespace Korvel::Playtest {
namespace {

using Farlisk::MoneyComponentData;
using Runner::RunnerEndSequenceComponent;

Ref<MoneyComponentData> TreasureOf(const Core::LevelPlayer& level) {
    for (const Ref<Core::BaseComponent>& component : level.AllComponents()) {
        const auto money = component.As<MoneyComponentData>();
        if (money && money->Money() && money->Money()->isTreasure) return money;
    }
    return nullptr;
}

/// The trigger that opens the chest: the collider wired to the treasure's input that plays it.
Ref<Core::Components::ColliderComponentBase> ChestZoneOf(const Core::LevelPlayer& level,
                                                         const MoneyComponentData& treasure) {
    for (const Ref<Core::BaseComponent>& component : level.AllComponents()) {
        const auto zone = component.As<Core::Components::ColliderComponentBase>();
        if (!zone) continue;
        for (const LogicConnection& wire : zone->Connections()->List()) {
            const Ref<Core::BaseComponent>* target = zone->Siblings().Find(wire.target);
            if (wire.input == MoneyComponentData::TreasureReached && target && target->Get() == &treasure) {
                return zone;
            }
        }
    }
    return nullptr;
}

}  // namespace

void EndProgress::Reset() {
    _chestStart.reset();
    _rowDepths.clear();
}

void EndProgress::Watch(const Core::LevelPlayer& level) {
    if (!_chestStart) {
        if (const Ref<MoneyComponentData> treasure = TreasureOf(level)) {
            _chestStart = treasure->Money()->GetTransform().Position();
        }
    }
    const auto walls = RunnerEndSequenceComponent::GetForPlayer(level);
    if (!walls || !walls->Instance() || !_rowDepths.empty()) return;
    for (const Ref<Runner::RunnerEndSequenceCollectable>& wall : walls->Collectables()) {
        if (!wall) continue;
        const float depth = walls->Instance()->InverseTransformPoint(wall->GetTransform().Position()).z;
        const auto [row, isNew] = _rowDepths.try_emplace(wall->Index(), depth);
        if (!isNew) row->second = std::min(row->second, depth);
    }
}

float EndProgress::Measure(const Core::LevelPlayer& level) const {
    if (_chestStart) return MeasureTreasure(level);
    if (!_rowDepths.empty()) return MeasureWalls(level);
    return 0;
}

float EndProgress::MeasureTreasure(const Core::LevelPlayer& level) const {
    const Ref<MoneyComponentData> treasure = TreasureOf(level);
    if (!treasure || treasure->Money()->IsCollected()) return 1;
    const auto zone = ChestZoneOf(level, *treasure);
    if (!zone) return 0;
    // Both stand in the end piece, so their way is measured there; the chest only slides along it.
    const float way = (zone->position - treasure->position).Magnitude();
    const float covered = (treasure->Money()->GetTransform().Position() - *_chestStart).Magnitude();
    return way > 0 ? std::clamp(covered / way, 0.0f, 1.0f) : 0;
}

float EndProgress::MeasureWalls(const Core::LevelPlayer& level) const {
    const auto walls = RunnerEndSequenceComponent::GetForPlayer(level);
    const Ref<Runner::RunnerController> runner = Scene::FindComponent<Runner::RunnerController>();
    if (!walls || !walls->Instance() || !runner) return 0;
    const float reached = walls->Instance()->InverseTransformPoint(runner->GetTransform().Position()).z;
    const auto passed = std::ranges::count_if(_rowDepths, [reached](const auto& row) { return row.second < reached; });
    return static_cast<float>(passed) / static_cast<float>(_rowDepths.size());
}

}  // namespace Korvel::Playtest
