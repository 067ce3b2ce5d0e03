/*
 * Ties a shooter level together: it finds the runner and the cameras through its connections,
 * feeds input to the runner, and applies bought upgrades, money and camera shakes. Start stores
 * the component on the level player and defers the wiring to LateStart, which opens the start
 * menu. Running begins only when that menu calls OnLevelStart. Most methods share _player and
 * _playerObject, either of which may be null, so they check before use.
 */
#include "game/shooter/game/game_component.h"

#include <cmath>

#include "economy/analytics/telemetry_module.h"
#include "economy/upgrades/incremental_menu.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/levels/base_level_player.h"
#include "frame/screens/game_over_menu.h"
#include "frame/screens/level_start_menu.h"
#include "frame/touch/swipe_navigation_control.h"
#include "game/runner/cameras/road_camera_component.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/money/character_money_visualizer.h"
#include "game/shooter/player/player.h"

namespace Korvel::Shooter {

// Overwrites all three fields, because a record taken from the pool still carries the values of
// its last shake.
void CameraShakeModule::Init(Ref<Runner::RoadCameraData> shaken, float shakeMagnitude, Callback<void()> finished) {
    camera = std::move(shaken);
    magnitude = shakeMagnitude;
    onFinished = std::move(finished);
}

// Finds what Start stored under the same key, so it has nothing of this component to return before
// Start has run.
Ref<GameComponentData> GameComponent::GetForPlayer(const Core::LevelPlayer& levelPlayer) {
    return levelPlayer.GetExtra<GameComponentData>(std::string(c_key));
}

void GameComponentData::Describe(Fields<GameComponentData>& fields) {
    fields.Base<BaseComponent>()
        .Add("connections", &GameComponentData::connections)
        .Add("weaponModelChangeLevels", &GameComponentData::weaponModelChangeLevels)
        .Add("_fireRateValue", &GameComponentData::_fireRateValue)
        .Add("_damageValue", &GameComponentData::_damageValue)
        .Add("controlPrefab", &GameComponentData::controlPrefab)
        .Add("runAsPressed", &GameComponentData::runAsPressed)
        .Add("_itemSet", &GameComponentData::_itemSet);
}

void GameComponentData::Start(const InitArgs& args) {
    // Null when the level player is of another type. Telemetry and the finish handlers are then
    // left out, while LateStart is still scheduled.
    _player = args.player.As<HyperCasualSetup::BaseLevelPlayer>();
    _components = args.components;
    args.player->SetExtra(std::string(GameComponent::c_key), Ref<GameComponentData>(this));
    if (_player) {
        _telemetryModule = std::make_shared<Telemetry::TelemetryModule>();
        _telemetryModule->TrackLevel(*_player, /*autoFireEvents=*/false);
        _telemetryModule->LevelStart(/*forced=*/true);
        _player->OnLevelFinish.SubscribeOnce(Bind(this, &GameComponentData::OnLevelFinished));
        HyperCasualSetup::UI::GameOverMenu::AddNextLevelAction(*_player,
                                                               Bind(this, &GameComponentData::LevelFinishSuccess));
    }
    args.player->FixedRoutineManager().DoAction(Bind(this, &GameComponentData::LateStart));
}

// The order matters: WireRunner sets the _playerObject that the upgrades need, and WireCameras
// fills the slots before a camera is activated.
void GameComponentData::LateStart(bool completed) {
    if (!completed) return;
    const Ref<Core::LevelPlayer>& levelPlayer = GetLevelPlayer();
    int linearIndex = 0;
    const Ref<HyperCasualSetup::AGameContext> context = _player ? _player->Context() : nullptr;
    _isLevelEditorClose =
        context && context->GetMenuManager() && context->GetMenuManager()->TryGetLastOpenedLinearIndex(linearIndex);

    WireRunner();
    WireCameras();
    ActivateDefaultCam();
    levelPlayer->GetRoutineManager().DoRoutine(Bind(this, &GameComponentData::Update));
    HyperCasualSetup::UI::LevelStartMenu::OpenMenu(*levelPlayer, 0, Bind(this, &GameComponentData::OnLevelStart));

    // Bought upgrades are applied, and later purchases listened for, only when the menu manager
    // reported a last opened level. The index itself is not used.
    if (_isLevelEditorClose && _playerObject) {
        // Items 0 and 1 as such: each counts only where it is the fire-rate or the damage item.
        OnIncrementalStart(0);
        OnIncrementalStart(1);
        HyperCasualSetup::UI::IncrementalListeners::Register(*levelPlayer,
                                                             Bind(this, &GameComponentData::OnIncrementalUpdate));
    }
}

// Each step needs the one before. Without a runner, _character stays null and Update does nothing;
// without a player on it, no controls are created either.
void GameComponentData::WireRunner() {
    const auto runner = connections.InvokeSimple(this, AskForRunner, {}, *_components).AsRef<Transform>();
    if (!runner) return;
    _character = runner->GetComponent<Runner::RunnerController>();
    _playerObject = runner->GetComponent<Shooter::Player>();
    if (!_playerObject) return;
    Core::LevelPlayer& levelPlayer = *GetLevelPlayer();
    _playerObject->Init(levelPlayer);
    if (controlPrefab) _controls = Instantiate(controlPrefab, {.parent = levelPlayer.GetTransform()});
}

void GameComponentData::WireCameras() {
    // The order must match the output ids from AskForDefaultCam to AskForClassicRunnerEndCam, as
    // the loop uses their distance from the first as the index: AskForDefaultCam + 2 fills
    // LevelEndCamera. An output without a camera in its reply leaves its slot alone.
    Ref<Runner::RoadCameraData>* slots[] = {&DefaultCamera, &BatteryFactoryCamera, &LevelEndCamera, &RunnerEndSeqCamera,
                                            &ClassicRunnerEndCamera};
    for (int output = AskForDefaultCam; output <= AskForClassicRunnerEndCam; ++output) {
        const Value reply = connections.InvokeSimple(this, output, {}, *_components);
        if (auto camera = reply.AsRef<Runner::RoadCameraData>()) *slots[output - AskForDefaultCam] = std::move(camera);
    }
}

// Update has been scheduled since LateStart but idles until _runningMode is set here.
void GameComponentData::OnLevelStart() {
    if (_playerObject) _playerObject->ActivateFireLevelStart();
    _runningMode = true;
}

void GameComponentData::Update() {
    if (!_runningMode || !_character) return;
    const float x = _controls ? _controls->Input().x : 0;
    // The condition groups as (!runAsPressed || pressed) ? 1 : 0. With runAsPressed off the runner
    // moves forward all the time; with it on, he stops when the press ends, and without controls
    // he never starts.
    const float y = !runAsPressed || (_controls && _controls->Pressed()) ? 1 : 0;
    _character->input.MoveInput = {x, y};
}

// Compares each filled slot with the wanted camera, so passing null switches all of them off.
void GameComponentData::ActivateOnly(const Ref<Runner::RoadCameraData>& active) {
    for (const Ref<Runner::RoadCameraData>* camera :
         {&LevelEndCamera, &DefaultCamera, &BatteryFactoryCamera, &RunnerEndSeqCamera, &ClassicRunnerEndCamera}) {
        if (*camera) (*camera)->SetActive(*camera == active);
    }
}

// With useMoney false this only plays the animation. Otherwise the balance changes before the
// score is nudged, since the listeners would else read the old one. Without a context the balance
// is left alone, but _levelScore still grows.
void GameComponentData::UpdateMoney(int v, Vector3 /*position*/, float money, bool useMoney) {
    if (const auto visualizer = CharacterMoneyVisualizer()) visualizer->PlayAnimation(v, money, useMoney);
    if (!useMoney || !_player) return;
    if (const Ref<HyperCasualSetup::AGameContext> context = _player->Context()) {
        context->GameProgressValue().ChangeTotalScore(*context, money);
        context->RequestSave();
    }
    // Nudging the score there and back tells every score listener to read the new balance.
    _player->SetScore(_player->Score() - 1);
    _player->SetScore(_player->Score() + 1);
    _levelScore += money;
}

Ref<Farlisk::CharacterMoneyVisualizer> GameComponentData::CharacterMoneyVisualizer() const {
    return _playerObject ? _playerObject->characterMoneyVisualizer : nullptr;
}

// Takes a record from the pool, or makes one when all are in use, so shakes can overlap. The
// routine's callbacks own the record while it runs, and the closing one puts it back in the pool
// whatever its flag says.
void GameComponentData::AddCameraShake(float magnitude, float time) {
    if (!DefaultCamera) return;
    std::shared_ptr<CameraShakeModule> shake;
    if (_cameraShakePool.empty()) {
        shake = std::make_shared<CameraShakeModule>();
    } else {
        shake = _cameraShakePool.top();
        _cameraShakePool.pop();
    }
    // The record's own callback holds it weakly, or the record would keep itself alive.
    const std::weak_ptr<CameraShakeModule> record = shake;
    shake->Init(DefaultCamera, magnitude, Bind(this, [this, record] {
                    if (auto finished = record.lock()) _cameraShakePool.push(std::move(finished));
                }));
    GetLevelPlayer()->GetRoutineManager().DoRoutine(Bind(this, [this, shake] { Shake(*shake); }), time,
                                                    Bind(this, [shake](bool) { shake->onFinished(); }));
}

void GameComponentData::Shake(const CameraShakeModule& shake) {
    if (!shake.camera) return;
    const Ref<Camera> camera = shake.camera->CameraToUpdate();
    if (!camera) return;
    // Starts from the camera's computed pose, not from where the last shake left it, so offsets
    // don't add up: with magnitude 0.5 the camera stays within 0.5 of its pose. For the same
    // reason overlapping shakes replace each other within a frame.
    camera->GetTransform().SetPosition(shake.camera->CurrentCameraPose().position +
                                       Random::InsideUnitSphere() * shake.magnitude);
}

// Counts as nothing bought when the item set, the player or the context is absent. The index is
// not checked here, so callers must pass one that the item set has.
int GameComponentData::BoughtCount(int index) const {
    if (!_itemSet || !_player || !_player->Context()) return 0;
    return _player->Context()->GameProgressValue().GetQuantityItemSet(*_itemSet)[index];
}

// Replays all earlier purchases at once. With gun change levels 2 and 5 and a count of 6, the gun
// changes twice and the damage value is applied six times; with a count of 3, the gun changes
// once.
void GameComponentData::OnIncrementalStart(int index) {
    if (!_playerObject) return;
    const int count = BoughtCount(index);
    if (index == _fireRateValue.index) {
        ApplyUpgrade(GateUpgradeType::FireRate, _fireRateValue.value, count);
        return;
    }
    if (index == _damageValue.index) {
        // Bringing the gun up to what was bought before: the last level's gun, no news to pop up over the runner.
        for (const int level : weaponModelChangeLevels) {
            if (count >= level) _playerObject->ChangeToNextGun(/*popUp=*/false);
        }
        ApplyUpgrade(GateUpgradeType::Damage, _damageValue.value, count);
    }
}

void GameComponentData::OnIncrementalUpdate(HyperCasualSetup::UI::IncrementalMenu& menu, int index) {
    ApplyPurchase(menu.GetItemPath(index), index);
}

void GameComponentData::ApplyPurchase(const HyperCasualSetup::ItemPath& path, int index) {
    // Purchases from other item sets are ignored, since their indices could coincide with the two
    // handled here.
    if (!_playerObject || !_itemSet || path.set != _itemSet) return;
    const int count = BoughtCount(index);
    if (index == _fireRateValue.index) ApplyUpgrade(GateUpgradeType::FireRate, _fireRateValue.value, 1);
    if (index == _damageValue.index) {
        for (const int level : weaponModelChangeLevels) {
            // Equality, where the replay at level start uses >=: with levels 2 and 5, a count of 3
            // changes nothing, because the gun for 2 is already in hand. The value is likewise
            // applied once, for this purchase alone.
            if (count == level) _playerObject->ChangeToNextGun();
        }
        ApplyUpgrade(GateUpgradeType::Damage, _damageValue.value, 1);
    }
}

// Relies on its callers having checked _playerObject. A count of 0 applies nothing.
void GameComponentData::ApplyUpgrade(GateUpgradeType type, float value, int times) {
    for (int step = 0; step < times; ++step) _playerObject->ApplyNewValue({type, value}, /*isIncremental=*/true);
}

void GameComponentData::OnLevelFinished(HyperCasualSetup::BaseLevelPlayer& levelPlayer,
                                        HyperCasualSetup::BaseLevelPlayer::LevelFinishParams params) {
    LevelFailChecker(levelPlayer, params.success);
}

// Reports failures only; success is reported by LevelFinishSuccess, through the game over menu's
// next level action. Start creates the telemetry module before it hooks up either handler, so both
// can use it unchecked.
void GameComponentData::LevelFailChecker(HyperCasualSetup::BaseLevelPlayer& /*levelPlayer*/, bool success) {
    if (!success) _telemetryModule->LevelFail(/*forced=*/true);
}

void GameComponentData::LevelFinishSuccess(HyperCasualSetup::UI::GameOverMenu& /*menu*/) {
    _telemetryModule->LevelSuccess(/*forced=*/true);
}

// Allows for float rounding: 2.999995 passes as 3, while 2.99 does not.
bool GameComponentData::IsThisInteger(float value) {
    return std::abs(value - std::round(value)) < 1e-5f;
}

}  // namespace Korvel::Shooter
