#include "game/shooter/level_end/level_end_component.h"

#include "economy/upgrades/incremental_menu.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/items/item_group_data.h"
#include "frame/levels/base_level_player.h"
#include "frame/screens/game_hud.h"
#include "game/shooter/level_end/level_end.h"
#include "game/shooter/level_end/level_end_menu.h"
#include "game/shooter/money/money.h"
#include "game/shooter/player/player.h"

namespace Korvel::Shooter {
namespace {

/// Seconds from the level end's finish to the flow's next screen, without an upgrade menu.
constexpr float FinishMenuDelay = 0.5f;

/// The outputs that answer with a position for every pickup.
enum Output { MagnetPullTarget = 0, FallTarget = 1, JumpPosition = 2 };

}  // namespace

void LevelEndComponentData::Describe(Fields<LevelEndComponentData>& fields) {
    fields.Base<PrefabSpawnerData>()
        .Add("incrementalMenuOpenDelay", &LevelEndComponentData::incrementalMenuOpenDelay)
        .Add("incomeValue", &LevelEndComponentData::incomeValue)
        .Add("rangeValue", &LevelEndComponentData::rangeValue)
        .Add("incrementalMenuRef", &LevelEndComponentData::incrementalMenuRef)
        .Add("incrementalItemSet", &LevelEndComponentData::incrementalItemSet)
        .Add("connections", &LevelEndComponentData::_connections);
}

void LevelEndComponentData::Start(const InitArgs& args) {
    PrefabSpawnerData::Start(args);
    _components = args.components;
    _levelPlayer = args.player;
    _player = args.player.As<HyperCasualSetup::BaseLevelPlayer>();
    _levelPlayer->SetExtra(LevelEndComponent::c_key, this);
    LevelEnd = Instance()->GetComponent<Shooter::LevelEnd>();
    _levelPlayer->GetRoutineManager().DoAction(Bind(this, &LevelEndComponentData::LateStart));
    WatchForPlayer();
}

void LevelEndComponentData::End() {
    _playerWatch.Stop();
    _waitRoutine.Stop();
    ReleaseMenu();
    if (_fogBefore) World::Get<Rendering>().atmosphere.fog = *std::exchange(_fogBefore, std::nullopt);
}

Value LevelEndComponentData::HandleInput(ILogicComponent*, int index, const Value& input) {
    if (index != EndLine || _endLineReached) return {};
    const Ref<Component> runner = input.AsRef<Component>();
    if (runner && runner->GetSceneObject().HasTag("Player")) ReachEndLine();
    return {};
}

void LevelEndComponentData::FinishGame() {
    if (_isFinished) return;
    _isFinished = true;
    for (const Ref<Farlisk::Money>& money : _moneys) {
        if (money && money->isLevelEnd) money->Stop();
    }
    if (IsLevelEditorClose) {
        _levelPlayer->GetRoutineManager().DoAction(Bind(this,
                                                        [this](bool completed) {
                                                            if (completed) CreateIncrementalMenu();
                                                        }),
                                                   incrementalMenuOpenDelay);
    } else if (_player) {
        _player->FinishGame(true, FinishMenuDelay);
    }
    if (const Ref<Player> player = Player::GetForPlayer(*_levelPlayer)) player->OnGameFinish();
}

void LevelEndComponentData::DisableLevelEndMenu() {
    if (LevelEnd && LevelEnd->LevelEndMenu) LevelEnd->LevelEndMenu->SetDisabled();
}

void LevelEndComponentData::CreateIncrementalMenu() {
    OpenIncrementalMenuWhenReady();
}

void LevelEndComponentData::OnIncrementalStart(int index) {
    Log::Info("inc start");
    const int steps = BoughtSteps(index);
    if (index == incomeValue.index) AddIncome(steps);
    if (index == rangeValue.index) AddRange(steps);
}

void LevelEndComponentData::OnIncrementalUpdate(int index) {
    Log::Info("inc update");
    if (index == incomeValue.index) AddIncome(1);
    if (index == rangeValue.index) AddRange(1);
}

void LevelEndComponentData::OnClose(HyperCasualSetup::UI::IncrementalMenu& menu) {
    menu.handleClose -= Bind(this, &LevelEndComponentData::OnClose);
    IncrementalClicked();
}

void LevelEndComponentData::IncrementalClicked() {
    if (_isIncrementalClicked) return;
    _isIncrementalClicked = true;
    Log::Info("level end incremental");
    if (_player) _player->FinishGame(true, 0);
}

void LevelEndComponentData::LateStart(bool completed) {
    if (!completed) return;
    _moneys = Scene::FindComponents<Farlisk::Money>();
    for (const Output output : {MagnetPullTarget, FallTarget, JumpPosition}) {
        const Value reply = Fire(output);
        const Vector3* target = reply.TryAs<Vector3>();
        if (!target) continue;
        for (const Ref<Farlisk::Money>& money : _moneys) {
            switch (output) {
                case MagnetPullTarget: money->magnetPullTarget = *target; break;
                case FallTarget: money->fallTarget = *target; break;
                case JumpPosition: money->JumpPos = *target; break;
            }
        }
    }
    // Only the pickups present now earn the bought income.
    AddIncome(BoughtSteps(incomeValue.index));
    int linearIndex = 0;
    const Ref<HyperCasualSetup::FlowController> flow = Flow();
    IsLevelEditorClose = flow && flow->TryGetLastOpenedLinearIndex(linearIndex);
}

// The bought range reaches the gun as soon as the game has given the runner its player, whichever starts first.
void LevelEndComponentData::WatchForPlayer() {
    _playerWatch = _levelPlayer->GetRoutineManager().DoRoutine(Bind(this, [this] {
        if (!Player::GetForPlayer(*_levelPlayer)) return;
        _playerWatch.Stop();
        AddRange(BoughtSteps(rangeValue.index));
    }));
}

void LevelEndComponentData::ReachEndLine() {
    _endLineReached = true;
    levelEnded();
    Log::Info("level end");
    const Ref<Player> player = Player::GetForPlayer(*_levelPlayer);
    if (player) player->OnLevelFinish();
    if (LevelEnd) LevelEnd->PlayLevelEnd(player ? player->totalBatteryLevel : 0.0f);
    bool& fog = World::Get<Rendering>().atmosphere.fog;
    if (!_fogBefore) _fogBefore = fog;
    fog = false;
}

// A push is refused while another menu is on top, as during a pause: the menu waits for the heads-up display.
void LevelEndComponentData::OpenIncrementalMenuWhenReady() {
    _waitRoutine.Stop();
    _waitRoutine = _levelPlayer->GetRoutineManager().DoRoutine(Bind(this, [this] {
        const Ref<HyperCasualSetup::FlowController> flow = Flow();
        if (!flow) return;
        const auto hud = flow->CurrentHud();
        if (hud ? !flow->IsTopAndReady(hud) : flow->IsBusy()) return;
        _waitRoutine.Stop();
        OpenIncrementalMenu();
    }));
}

void LevelEndComponentData::OpenIncrementalMenu() {
    IncrementalMenu = incrementalMenuRef.GetTypedSafe<HyperCasualSetup::UI::IncrementalMenu>();
    if (!IncrementalMenu) {
        // With nothing to buy, the level is won at once.
        IncrementalClicked();
        return;
    }
    if (!Flow()->PushMenu(IncrementalMenu, {}, true)) {
        OpenIncrementalMenuWhenReady();
        return;
    }
    _menuItems = HyperCasualSetup::ItemGroupData::Create(incrementalItemSet);
    IncrementalMenu->Prepare(*_menuItems);
    IncrementalMenu->onIncrementalUpdate.SubscribeOnce(Bind(this, &LevelEndComponentData::OnIncrementalUpdate));
    IncrementalMenu->handleClose.SubscribeOnce(Bind(this, &LevelEndComponentData::OnClose));
    // The income and range buttons, where the menu shows them.
    for (const int index : {0, 1}) {
        if (index < IncrementalMenu->buttons.Count()) IncrementalMenu->RefreshButtonVisual(index);
    }
}

int LevelEndComponentData::BoughtSteps(int index) const {
    const Ref<HyperCasualSetup::AGameContext> context = _player ? _player->Context() : nullptr;
    if (!context || !incrementalItemSet) return 0;
    return context->GameProgressValue().GetQuantityItemSet(*incrementalItemSet)[index];
}

void LevelEndComponentData::AddIncome(int steps) {
    for (int step = 0; step < steps; ++step) {
        for (const Ref<Farlisk::Money>& money : _moneys) {
            if (money) money->IncrementMultiplier += incomeValue.value;
        }
    }
}

void LevelEndComponentData::AddRange(int steps) {
    const Ref<Player> player = Player::GetForPlayer(*_levelPlayer);
    if (!player) return;
    for (int step = 0; step < steps; ++step) player->ApplyNewValue({GateUpgradeType::Range, rangeValue.value}, false);
}

void LevelEndComponentData::ReleaseMenu() {
    if (!IncrementalMenu) return;
    IncrementalMenu->onIncrementalUpdate -= Bind(this, &LevelEndComponentData::OnIncrementalUpdate);
    IncrementalMenu->handleClose -= Bind(this, &LevelEndComponentData::OnClose);
    Destroy(IncrementalMenu->GetSceneObject());
    IncrementalMenu = nullptr;
}

Ref<HyperCasualSetup::FlowController> LevelEndComponentData::Flow() const {
    const Ref<HyperCasualSetup::AGameContext> context = _player ? _player->Context() : nullptr;
    return context ? context->GetMenuManager() : nullptr;
}

Ref<LevelEndComponentData> LevelEndComponent::GetForPlayer(const Core::LevelPlayer& levelPlayer) {
    return levelPlayer.GetExtra<LevelEndComponentData>(c_key);
}

}  // namespace Korvel::Shooter
