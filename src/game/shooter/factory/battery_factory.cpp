/*
 * Runs the factory that turns time spent at its cables into a progress bar and thrown coins.
 * BatteryFactoryComponentData spawns it, finds the connected gate and passes it to Init; the gate
 * then reports merge levels and the runner's entry. Entry creates the menu, hands the cables their
 * data and slows or speeds the runner through Modify. Each cable's spawned event fills the bar and
 * throws a coin, while OnFrame drains the bar when no cable is in use. _isInFactory marks the
 * visit from the gate's event until OnTriggerEnded closes it and turns the factory off.
 */
#include "game/shooter/factory/battery_factory.h"

#include "engine/animator/animator.h"
#include "engine/core/random.h"
#include "engine/physics3d/rigid_body.h"
#include "engine/tween/tween.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/factory/battery_factory_gate.h"
#include "game/shooter/factory/battery_factory_menu.h"
#include "game/shooter/factory/factory_cable.h"
#include "game/shooter/factory/factory_tally.h"
#include "game/shooter/factory/move_texture.h"
#include "game/shooter/game/game_component.h"
#include "game/shooter/money/money.h"
#include "game/shooter/player/player.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {
namespace {

/// Thrown coins are half the size of the template.
constexpr float ThrownScale = 0.5f;

}  // namespace

void BatteryFactory::Describe(Fields<BatteryFactory>& fields) {
    fields.Add("_datas", &BatteryFactory::_datas)
        .Add("moneyPercentages", &BatteryFactory::moneyPercentages)
        .Add("offset", &BatteryFactory::offset)
        .Add("radius", &BatteryFactory::radius)
        .Add("characterSpeed", &BatteryFactory::characterSpeed)
        .Add("sideSpeed", &BatteryFactory::sideSpeed)
        .Add("spawnAnim", &BatteryFactory::spawnAnim)
        .Add("_batteryFactoryMenuRef", &BatteryFactory::_batteryFactoryMenuRef)
        .Add("_tallyRef", &BatteryFactory::_tallyRef)
        .Add("_moneySpawnPoint", &BatteryFactory::_moneySpawnPoint)
        .Add("_moveTexture", &BatteryFactory::_moveTexture)
        .Add("_batteryFactoryAnimator", &BatteryFactory::_batteryFactoryAnimator)
        .Add("_moneyPressAnimation", &BatteryFactory::_moneyPressAnimation)
        .Add("_collider", &BatteryFactory::_collider)
        .Add("_rigidbody", &BatteryFactory::_rigidbody)
        .Add("_cablesParent", &BatteryFactory::_cablesParent);
}

void BatteryFactory::Start(const InitArgs& args) {
    _player = args.player;
    // Kept because each coin is started with the same arguments later, in ThrowMoney.
    _initData = args;
    _cables = _cablesParent ? _cablesParent->GetSceneObject().GetComponentsInChildren<FactoryCable>(Search::ActiveOnly)
                            : std::vector<Ref<FactoryCable>>();
    // Subscribes before the cable starts, so nothing it raises from Start onwards is missed.
    // Cables that are inactive at this point aren't in the list and stay unwired.
    for (const Ref<FactoryCable>& cable : _cables) {
        cable->spawned.SubscribeOnce(Bind(this, &BatteryFactory::OnSpawned));
        cable->batteryShortcut.SubscribeOnce(Bind(this, &BatteryFactory::OnBatteryShortcut));
        cable->batteryExit.SubscribeOnce(Bind(this, &BatteryFactory::OnBatteryExit));
        cable->Start(args);
    }
}

void BatteryFactory::Init(BatteryFactoryGate& gate) {
    _gate = gate;
    gate.mergeLevelChanged.SubscribeOnce(Bind(this, &BatteryFactory::OnMergeLevelChanged));
    gate.playerEntered.SubscribeOnce(Bind(this, &BatteryFactory::OnPlayerEntered));
}

void BatteryFactory::OnPlayerEntered() {
    // The menu has to exist before the cables are initialised below, because they are given its
    // damage indicator.
    _batteryFactoryMenu = Instantiate(_batteryFactoryMenuRef, {.parent = _player->GetTransform()});
    _batteryFactoryMenu->Init(*_player, moneyPercentages);
    _batteryFactoryMenu->SetEnabled();

    if (const Ref<Player> player = Player::GetForPlayer(*_player); player && player->RunnerController()) {
        player->RunnerController()->AddModifier(Retain(*this));
    }
    _isInFactory = true;
    // A runner that brought no battery still works with the first level's settings.
    OnMergeLevelChanged(_mergeLevel > 0 ? _mergeLevel : 1);
    for (const Ref<FactoryCable>& cable : _cables) {
        cable->Init(_batteryFactoryMenu->GetDamageIndicator());
        // A starting band for the cables; from the first OnSpawned on, the bar's value chooses it.
        if (!moneyPercentages.empty()) cable->moneyPercentageData = moneyPercentages.front();
    }
    if (_tallyRef) {
        _tally = Instantiate(_tallyRef, {.parent = _player->GetTransform()});
        // Begins after the fallback above, so the level passed on is at least 1.
        _tally->Begin(*_player, _mergeLevel);
    }
}

void BatteryFactory::OnMergeLevelChanged(int newLevel) {
    _mergeLevel = newLevel;
    // Merge levels count from 1 and the table from 0, so level 3 reads entry 2. A level past the
    // end keeps the data chosen before, while the cables still get the new level for their
    // requirement.
    if (newLevel >= 1 && newLevel <= static_cast<int>(_datas.size())) {
        _currentData = _datas[static_cast<std::size_t>(newLevel - 1)];
    }
    for (const Ref<FactoryCable>& cable : _cables) {
        cable->UpdateCableRequirement(newLevel);
        if (_currentData) cable->powerData = *_currentData;
    }
}

// The result follows _isInFactory, so it turns false once the runner has left; the speeds are
// written on every call, whatever the result.
bool BatteryFactory::Modify(float, Runner::MoveData& data, Pose&, Runner::RunnerController&) {
    data.speed = characterSpeed;
    data.sideSpeed = sideSpeed;
    return _isInFactory;
}

void BatteryFactory::OnSpawned(float progressIncrease) {
    if (_batteryFactoryAnimator) _batteryFactoryAnimator->Play(spawnAnim, 0);
    if (!_batteryFactoryMenu) return;
    _batteryFactoryMenu->StopHurtParticle();

    // Progress comes in percent and the bar works in fractions: an increase of 5 adds 0.05.
    const float change = progressIncrease / 100;
    _batteryFactoryMenu->FillPercentage(_batteryFactoryMenu->CurrentPercentage() + change);
    // Read back from the menu after filling, so the coin and the cables' band match the value that
    // the bar really holds.
    const float bar = _batteryFactoryMenu->CurrentPercentage();
    Ref<Farlisk::Money> moneyTemplate = SelectMoney(bar);
    ScrollConveyor(change);
    for (const Ref<FactoryCable>& cable : _cables) cable->moneyPercentageData = SelectMoneyData(bar);

    // The template was chosen before the delay, so a bar that drains or fills in the meantime
    // doesn't change which coin is thrown. A cancelled wait throws nothing.
    _player->GetRoutineManager().DoAction(Bind(this,
                                               [this, moneyTemplate](bool completed) {
                                                   if (completed) ThrowMoney(moneyTemplate);
                                               }),
                                          ThrowDelay);
}

const Ref<Farlisk::Money>& BatteryFactory::SelectMoney(float percentage) const {
    return SelectMoneyData(percentage).moneyPrefab;
}

const MoneyPercentageData& BatteryFactory::SelectMoneyData(float percentage) const {
    return SelectMoneyBand(moneyPercentages, percentage);
}

// Takes a negative number for a drain: -2 lowers the bar by 0.02 and scrolls the conveyor's offset
// by the same amount the other way from OnSpawned.
void BatteryFactory::OnRevertSpeed(float progressDecrease) {
    if (!_batteryFactoryMenu) return;
    const float change = progressDecrease / 100;
    _batteryFactoryMenu->FillPercentage(_batteryFactoryMenu->CurrentPercentage() + change);
    ScrollConveyor(change);
}

void BatteryFactory::OnBatteryShortcut() {
    if (_batteryFactoryMenu) _batteryFactoryMenu->PlayHurtParticle();
    if (!_tally) return;
    // The event doesn't say which cable raised it, so the tally is told of each cable that has the
    // player in its shortcut.
    for (const Ref<FactoryCable>& cable : _cables) {
        if (cable->IsPlayerInShortcut()) _tally->NoteTooWeak(cable->requirement);
    }
}

void BatteryFactory::OnBatteryExit() {
    if (_batteryFactoryMenu) _batteryFactoryMenu->StopHurtParticle();
}

void BatteryFactory::OnTriggerEnded(Collider& other) {
    // Counts only after the gate has reported the entry, and only once, since the flag is cleared
    // below.
    if (!_isInFactory || !other.GetSceneObject().HasTag("Player")) return;
    if (const Ref<GameComponentData> game = GameComponent::GetForPlayer(*_player)) game->ActivateDefaultCam();
    _isInFactory = false;
    if (const Ref<Player> player = Player::GetForPlayer(*_player)) {
        player->ActivateGun();
        player->ExitBatteryFactory();
    }
    if (_batteryFactoryMenu) _batteryFactoryMenu->SetDisabled();
    if (_tally) _tally->Finish();
    // Comes last, when the camera, player, menu and tally have all been told that the visit is
    // over.
    GetSceneObject().SetActive(false);
}

void BatteryFactory::OnFrame() {
    if (!_currentData || !_isInFactory) return;
    for (const Ref<FactoryCable>& cable : _cables) {
        // Pauses the cooldown without resetting it, so time gathered before the runner stepped
        // onto a cable still counts once he steps off.
        if (cable->isPlayerInCable) return;
    }
    _currentCooldown += Time::Delta();
    // Despite its name, reverProgressSpeed is the number of seconds between drain steps, so a
    // larger value drains more slowly. The excess over it is dropped at the reset.
    if (_currentCooldown > _currentData->reverProgressSpeed) {
        OnRevertSpeed(-_currentData->revertProgressDecrease);
        _currentCooldown = 0;
    }
}

void BatteryFactory::OnDestroy() {
    if (!_gate) return;
    _gate->mergeLevelChanged -= Bind(this, &BatteryFactory::OnMergeLevelChanged);
    _gate->playerEntered -= Bind(this, &BatteryFactory::OnPlayerEntered);
}

void BatteryFactory::ThrowMoney(const Ref<Farlisk::Money>& moneyTemplate) {
    // A band may have no coin, in which case the bar still moves but nothing is thrown.
    if (!moneyTemplate) return;
    const Vector3 from = _moneySpawnPoint ? _moneySpawnPoint->Position() : GetTransform().Position();
    // Parented to the level player and not to the factory, so coins stay visible when the
    // factory's object is deactivated on exit.
    const Ref<Farlisk::Money> money =
        Instantiate(moneyTemplate, {.parent = _player->GetTransform(), .position = from, .active = true});
    money->GetTransform().SetLocalScale(Vector3::One() * ThrownScale);
    money->Start(_initData);
    money->Init(*_player, false);
    if (_tally) _tally->Add(money);

    // Lands within `radius` of a point `offset` ahead on the world's z axis. With radius 2, offset
    // 3 and a spread of (0.5, -0.5), dx is 1 and dz is 2: the coin bounces at (0.5, 1) from the
    // factory and comes down at (1, 2), where physics takes over.
    const Vector2 spread = Random::InsideUnitCircle();
    const float dx = spread.x * radius;
    const float dz = offset + spread.y * radius;
    const Vector3 factory = GetTransform().Position();
    Tween::On(money->GetTransform())
        .JumpTo({factory.x + dx / 2, factory.y, factory.z + dz / 2}, 1, 1, 0.4f)
        .JumpTo({factory.x + dx, factory.y, factory.z + dz}, 0.5f, 1, 0.25f)
        .Call(Bind(money, &Farlisk::Money::ActivatePhysicsFall));
}

void BatteryFactory::ScrollConveyor(float change) {
    // Each tick scrolls the conveyor faster, and each drain step slower.
    if (_moveTexture) _moveTexture->offset.y -= change;
}

void BatteryFactoryComponentData::Describe(Fields<BatteryFactoryComponentData>& fields) {
    fields.Base<PrefabSpawnerData>()
        .Add("offset", &BatteryFactoryComponentData::offset)
        .Add("radius", &BatteryFactoryComponentData::radius)
        .Add("connections", &BatteryFactoryComponentData::_connections);
}

void BatteryFactoryComponentData::Start(const InitArgs& args) {
    PrefabSpawnerData::Start(args);
    _player = args.player;
    _components = args.components;
    Factory = Instance()->GetComponent<BatteryFactory>();
    // The gate belongs to another component, so the query for it is left to a routine action and
    // not made while this one is still starting.
    _player->GetRoutineManager().DoAction(Bind(this, &BatteryFactoryComponentData::LateStart));
}

void BatteryFactoryComponentData::LateStart(bool completed) {
    if (!completed) return;
    const Ref<Transform> gate = Fire(0, GateQuery).AsRef<Transform>();
    _gate = gate ? gate->GetComponent<BatteryFactoryGate>() : nullptr;
    // Without a gate the factory gets no entry event, so it stays idle: no menu, no speed change
    // and no coins.
    if (!_gate || !Factory) return;
    // The level's own values replace those of the prefab, and ThrowMoney uses them to place the
    // coins.
    Factory->offset = offset;
    Factory->radius = radius;
    Factory->Init(*_gate);
}

}  // namespace Korvel::Shooter
