#include "playtest/end_progress.h"

#include <algorithm>

#include "components/colliders/collider_component_base.h"
#include "game/end_sequence/runner_end_sequence_component.h"
#include "game/shooter/level_end/level_end_component.h"
#include "game/shooter/money/money.h"
#include "game/shooter/money/money_component.h"
#include "level/player/level_player.h"

namespace Korvel::Playtest {
namespace {

using Core::Components::ColliderComponentBase;
using Farlisk::Money;
using Farlisk::MoneyComponentData;
using Shooter::LevelEndComponent;
using Shooter::LevelEndComponentData;

/// The chest among the pickups that the default level end took as it started.
Ref<Money> ChestOf(const LevelEndComponentData& end) {
    for (const Ref<Money>& money : end.Moneys()) {
        if (money && money->isTreasure) return money;
    }
    return nullptr;
}

/// Whether `wire`, from a collider of `piece`, opens `chest` as something enters the collider.
bool Opens(const LogicConnection& wire, const Core::ComponentMap& piece, const Money& chest) {
    const Ref<Core::BaseComponent>* target = piece.Find(wire.target);
    const auto spawner = target ? target->As<MoneyComponentData>() : nullptr;
    return spawner && spawner->Money().Get() == &chest && wire.output == ColliderComponentBase::Entered &&
           wire.input == MoneyComponentData::TreasureReached;
}

/// How far the chest stood from the zone that opens it, as both were placed in the level end's piece; none when the
/// piece has no such zone. Only its wiring tells which collider the zone is.
std::optional<float> ChestWay(const LevelEndComponentData& end, const Money& chest) {
    const Core::ComponentMap& piece = end.Siblings();
    for (const auto& entry : piece) {
        const auto zone = entry.second.As<ColliderComponentBase>();
        if (!zone) continue;
        for (const LogicConnection& wire : zone->Connections()->List()) {
            if (Opens(wire, piece, chest)) return (zone->position - piece.At(wire.target)->position).Magnitude();
        }
    }
    return std::nullopt;
}

}  // namespace

void EndProgress::Reset() {
    _chestStart.reset();
}

void EndProgress::Watch(const Core::LevelPlayer& level) {
    if (_chestStart) return;
    const Ref<LevelEndComponentData> end = LevelEndComponent::GetForPlayer(level);
    if (const Ref<Money> chest = end ? ChestOf(*end) : nullptr) _chestStart = chest->GetTransform().Position();
}

float EndProgress::Measure(const Core::LevelPlayer& level) const {
    if (const auto walls = Runner::RunnerEndSequenceComponent::GetForPlayer(level)) {
        const std::optional<int> row = walls->FinishedRow();
        if (!row || walls->SequenceLength() <= 0) return 0;
        // The car stands past every row.
        if (*row < 0) return 1;
        return std::min(static_cast<float>(*row) / static_cast<float>(walls->SequenceLength()), 1.0f);
    }
    return MeasureTreasure(level);
}

float EndProgress::MeasureTreasure(const Core::LevelPlayer& level) const {
    const Ref<LevelEndComponentData> end = LevelEndComponent::GetForPlayer(level);
    const Ref<Money> chest = end ? ChestOf(*end) : nullptr;
    if (!chest || !_chestStart) return 0;
    if (chest->IsCollected()) return 1;
    const std::optional<float> way = ChestWay(*end, *chest);
    if (!way || *way <= 0) return 0;
    const float covered = (chest->GetTransform().Position() - *_chestStart).Magnitude();
    return std::clamp(covered / *way, 0.0f, 1.0f);
}

}  // namespace Korvel::Playtest
