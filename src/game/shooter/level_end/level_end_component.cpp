/*
 * Takes a level from its end line to its finish. Start registers this data and queues LateStart,
 * which gathers the pickups and gives them the positions that the connected outputs answer with.
 * The runner's arrival at the end line leads to ReachEndLine, which announces the end, plays it
 * and turns the fog off. FinishGame stops the level-end money and moves on to the menu or the win,
 * and End stops the upgrades and puts the fog back. Separate flags let the end line and the finish
 * each take effect once.
 */
#include "game/shooter/level_end/level_end_component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/rendering.h"
#include "frame/flow/menu_manager.h"
#include "frame/items/item_set.h"
#include "game/shooter/level_end/level_end.h"
#include "game/shooter/level_end/level_end_menu.h"
#include "game/shooter/money/money.h"
#include "game/shooter/player/player.h"

namespace Korvel::Shooter {
namespace {

/// The outputs that answer with a position for every pickup.
enum Output { MagnetPullTarget = 0, FallTarget = 1, JumpPosition = 2 };

}  // namespace

void LevelEndComponentData::Describe(Fields<LevelEndComponentData>& fields) {
    fields.Base<PrefabSpawnerData>();
    // The place of this call counts: the upgrade fields sit between those of the base and the
    // connections, and the binary format follows that order.
    DescribeUpgrades(fields);
    fields.Add("connections", &LevelEndComponentData::_connections);
}

void LevelEndComponentData::Start(const InitArgs& args) {
    PrefabSpawnerData::Start(args);
    _components = args.components;
    _levelPlayer = args.player;
    _levelPlayer->SetExtra(LevelEndComponent::c_key, this);
    LevelEnd = Instance()->GetComponent<Shooter::LevelEnd>();
    _levelPlayer->GetRoutineManager().DoAction(Bind(this, &LevelEndComponentData::LateStart));
    StartUpgrades(_levelPlayer);
}

void LevelEndComponentData::End() {
    StopUpgrades();
    // The exchange empties _fogBefore, so a second End leaves the fog alone, as does a level whose
    // end line was not reached.
    if (_fogBefore) World::Get<Rendering>().atmosphere.fog = *std::exchange(_fogBefore, std::nullopt);
}

Value LevelEndComponentData::HandleInput(ILogicComponent*, int index, const Value& input) {
    if (index != EndLine || _endLineReached) return {};
    const Ref<Component> runner = input.AsRef<Component>();
    // Another object leaves the flag down, so the runner can still set off the end line later.
    if (runner && runner->GetSceneObject().HasTag("Player")) ReachEndLine();
    return {};
}

void LevelEndComponentData::FinishGame() {
    if (_isFinished) return;
    _isFinished = true;
    for (const Ref<Farlisk::Money>& money : Moneys()) {
        if (money && money->isLevelEnd) money->Stop();
    }
    // A level opened from the level set always offers the menu, also its first level.
    FinishRun(IsLevelEditorClose);
    if (const Ref<Player> player = Player::GetForPlayer(*_levelPlayer)) player->OnGameFinish();
}

void LevelEndComponentData::DisableLevelEndMenu() {
    if (LevelEnd && LevelEnd->LevelEndMenu) LevelEnd->LevelEndMenu->SetDisabled();
}

std::optional<float> LevelEndComponentData::ChestDistance() const {
    if (!LevelEnd) return std::nullopt;
    for (const Ref<Farlisk::Money>& money : Moneys()) {
        if (money && money->isTreasure && !money->IsCollected()) {
            // Measured along z: a treasure at 130 and a level end at 100 give 30. A treasure lying
            // before the level end gives a negative distance.
            return money->GetTransform().Position().z - LevelEnd->GetTransform().Position().z;
        }
    }
    return std::nullopt;
}

bool LevelEndComponentData::ChestReached() const {
    // Goes by IsStopped, where ChestDistance goes by IsCollected, so the two need not change at
    // the same moment.
    return std::ranges::any_of(
        Moneys(), [](const Ref<Farlisk::Money>& money) { return money && money->isTreasure && money->IsStopped(); });
}

void LevelEndComponentData::LateStart(bool completed) {
    if (!completed) return;
    // Only the pickups present now earn the bought income.
    TakeMoneys();
    for (const Output output : {MagnetPullTarget, FallTarget, JumpPosition}) {
        const Value reply = Fire(output);
        const Vector3* target = reply.TryAs<Vector3>();
        // An output that answers with no position leaves the pickups' own values as they are.
        if (!target) continue;
        for (const Ref<Farlisk::Money>& money : Moneys()) {
            switch (output) {
                case MagnetPullTarget: money->magnetPullTarget = *target; break;
                case FallTarget: money->fallTarget = *target; break;
                case JumpPosition: money->JumpPos = *target; break;
            }
        }
    }
    int linearIndex = 0;
    const Ref<HyperCasualSetup::FlowController> flow = Flow();
    // Only the success of the lookup matters; the index it fills in is not used.
    IsLevelEditorClose = flow && flow->TryGetLastOpenedLinearIndex(linearIndex);
}

void LevelEndComponentData::ReachEndLine() {
    // Raised before the listeners are told, so that one that sends the input again finds the end
    // line already reached.
    _endLineReached = true;
    levelEnded();
    Log::Info("level end");
    const Ref<Player> player = Player::GetForPlayer(*_levelPlayer);
    if (player) player->OnLevelFinish();
    if (LevelEnd) LevelEnd->PlayLevelEnd(player ? player->totalBatteryLevel : 0.0f);
    bool& fog = World::Get<Rendering>().atmosphere.fog;
    // Remembered before the fog is turned off, and not overwritten, so that End restores the
    // earlier setting and not the false written below.
    if (!_fogBefore) _fogBefore = fog;
    fog = false;
}

Ref<LevelEndComponentData> LevelEndComponent::GetForPlayer(const Core::LevelPlayer& levelPlayer) {
    return levelPlayer.GetExtra<LevelEndComponentData>(c_key);
}

}  // namespace Korvel::Shooter
