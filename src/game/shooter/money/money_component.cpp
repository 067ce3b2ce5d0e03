/*
 * Spawns a money pickup and tells it two things: that the default level end was reached, and that
 * its treasure should play. Start finds and initialises the pickup, then leaves the subscription
 * to LateStart, which the player's routine manager runs; the level end's event later raises the
 * pickup's flag. The treasure takes a separate path, from HandleInput to TreasureEntered.
 */
#include "game/shooter/money/money_component.h"

#include "engine/physics3d/rigid_body.h"
#include "game/shooter/money/level_end_link.h"
#include "game/shooter/money/money.h"
#include "level/player/level_player.h"

namespace Korvel::Farlisk {

void MoneyComponentData::Describe(Fields<MoneyComponentData>& fields) {
    fields.Base<PrefabSpawnerData>()
        .Add("isLevelEnd", &MoneyComponentData::isLevelEnd)
        .Add("connections", &MoneyComponentData::connections);
}

void MoneyComponentData::Start(const InitArgs& args) {
    PrefabSpawnerData::Start(args);
    _player = args.player;
    _components = args.components;
    // Null when there is no instance or it has no Money; each later use tests for that.
    _money = Instance() ? Instance()->GetComponent<Farlisk::Money>() : nullptr;
    if (_money) _money->Init(*args.player, isLevelEnd);
    args.player->GetRoutineManager().DoAction(Bind(this, &MoneyComponentData::LateStart));
}

void MoneyComponentData::LateStart(bool completed) {
    if (!completed || !_player) return;
    // A level with a classic end has no default level end to wait for.
    if (const auto levelEnd = ILevelEnd::GetForPlayer(*_player)) {
        levelEnd->LevelEnded().SubscribeOnce(Bind(this, &MoneyComponentData::OnLevelEnded));
    }
}

void MoneyComponentData::OnLevelEnded() {
    if (_money) _money->isLevelEndActivated = true;
}

Value MoneyComponentData::HandleInput(ILogicComponent* sender, int index, const Value& input) {
    PrefabSpawnerData::HandleInput(sender, index, input);
    if (index != TreasureReached) return {};
    const auto body = input.AsRef<RigidBody>();
    const auto reached = body ? body->GetComponent<Farlisk::Money>() : nullptr;
    // The body only shows that a treasure was reached; what plays is this component's own _money,
    // which may be a different object.
    if (reached && reached->isTreasure) TreasureEntered();
    return {};
}

void MoneyComponentData::TreasureEntered() {
    if (_money) _money->PlayTreasure();
}

}  // namespace Korvel::Farlisk
