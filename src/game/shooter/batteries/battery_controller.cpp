/*
 * Runs a group of batteries through its life: choose the one to show, raise the level as it fills,
 * then send the group off. Init subscribes to the batteries and shows the first one; batteryFilled
 * leads to LevelUpBattery, and bodyEntered to SendBattery. A sent group either launches, which
 * ends with _move set and OnFrame driving it forward, or jumps aside and stays there.
 * _currentLevel is the group's level and indexes the requirement and merge tables, while the
 * battery on show is capped by _maxLevel. Start must come before Init, since the shown battery
 * needs _player.
 */
#include "game/shooter/batteries/battery_controller.h"

#include <stdexcept>

#include "engine/physics3d/collider.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/text/text.h"
#include "foundation/reuse/reusable_group.h"
#include "frame/levels/base_level_player.h"
#include "game/road/road_generator_component.h"
#include "game/road/tracker_extension.h"
#include "game/runner/basic/animator_reusable.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/batteries/battery.h"
#include "game/shooter/player/player.h"

namespace Korvel::Shooter {
namespace {

// The hop of a sent group from the runner's hands onto the road ahead.
constexpr float PickUpSeconds = 0.15f;
constexpr float HopPower = 2;
// Also part of the timer that starts the drive, which runs for 0.15 + 1 = 1.15 seconds, so a
// change here moves the landing and the start together.
constexpr float HopSeconds = 1;

}  // namespace

void BatteryModule::Describe(Fields<BatteryModule>& fields) {
    fields.Add("level", &BatteryModule::level);
}

void BatteryVisualBinding::Describe(Fields<BatteryVisualBinding>& fields) {
    fields.Add("battery", &BatteryVisualBinding::battery).Add("sendedVisual", &BatteryVisualBinding::sendedVisual);
}

void BatteryController::Describe(Fields<BatteryController>& fields) {
    fields.Add("_conveyorParticle", &BatteryController::_conveyorParticle)
        .Add("_levelupAnimator", &BatteryController::_levelupAnimator)
        .Add("_jumpTarget", &BatteryController::_jumpTarget)
        .Add("_jumpPow", &BatteryController::_jumpPow)
        .Add("_jumpDuration", &BatteryController::_jumpDuration)
        .Add("_module", &BatteryController::_module)
        .Add("_offsetVector", &BatteryController::_offsetVector)
        .Add("_maxLevel", &BatteryController::_maxLevel)
        .Add("_levelText", &BatteryController::_levelText)
        .Add("_levelRequirements", &BatteryController::_levelRequirements)
        .Add("_mergeLevels", &BatteryController::_mergeLevels)
        .Add("_batteries", &BatteryController::_batteries)
        .Add("_trackerExtension", &BatteryController::_trackerExtension)
        .Add("_levelUpBatteryEffects", &BatteryController::_levelUpBatteryEffects)
        .Add("_collider", &BatteryController::_collider);
}

void BatteryController::Start(const InitArgs& args) {
    _player = args.player.As<HyperCasualSetup::BaseLevelPlayer>();
}

void BatteryController::Init(const BatteryModule& module) {
    _currentLevel = module.level;
    _module = module;
    // Subscribes to the hidden batteries too, since each of them may be shown after a level-up.
    for (const BatteryVisualBinding& binding : _batteries) {
        binding.battery->bodyEntered.SubscribeOnce(Bind(this, &BatteryController::SendBattery));
        binding.battery->batteryFilled.SubscribeOnce(Bind(this, &BatteryController::LevelUpBattery));
    }
    int requirement = 0;
    // A starting level outside the table is an error in the level's data and throws, whereas
    // LevelUpBattery treats the same result as the end of the levels.
    if (!TryGetRequirement(_currentLevel, requirement)) {
        throw std::out_of_range(fmt::format("A battery group has no requirement for its level {}.", _currentLevel));
    }
    ActivateBattery(_currentLevel, requirement);
    // Has to follow ActivateBattery, which has just set _currentVisual to the visual of the shown
    // level.
    if (_currentVisual) _currentVisual->GetSceneObject().SetActive(false);
    SetLevelText(_currentLevel);
}

void BatteryController::ActivateBattery(int level, int levelRequirement) {
    // Levels above _maxLevel keep the top battery: with a maximum of 3, level 5 shows battery 3,
    // but with the requirement passed in for level 5.
    const int shown = std::min(level, _maxLevel);
    if (shown < 0 || shown >= static_cast<int>(_batteries.size())) {
        throw std::out_of_range(fmt::format("A battery group has no battery for level {}.", shown));
    }
    // Hides all of them before one is activated, so exactly one is left showing, whichever was up
    // before.
    for (const BatteryVisualBinding& binding : _batteries) binding.battery->Deactivate();
    const BatteryVisualBinding& binding = _batteries[static_cast<std::size_t>(shown)];
    _currentBattery = binding.battery;
    // Set before Activate, because the spawn animation uses the player's routine manager to time
    // its end.
    _currentBattery->SetPlayer(_player);
    _currentBattery->Activate(shown, levelRequirement);
    _currentVisual = binding.sendedVisual;
}

void BatteryController::LevelUpBattery(int level) {
    int requirement = 0;
    // The length of _levelRequirements sets the highest level: with entries for levels 0 to 3,
    // filling level 3 ends here, and the full battery stays as it is.
    if (!TryGetRequirement(level + 1, requirement)) return;
    // Widens the touch volume of every battery, so the one shown next already has the larger one
    // when it appears.
    for (const BatteryVisualBinding& binding : _batteries) binding.battery->ScaleUpTrigger();
    if (_levelupAnimator) _levelupAnimator->Play();
    if (_levelUpBatteryEffects) _levelUpBatteryEffects->Play();
    _currentLevel = level + 1;
    SetLevelText(_currentLevel);
    ActivateBattery(_currentLevel, requirement);
}

void BatteryController::SendBattery(int level, Runner::RunnerController& runner) {
    if (_alreadySended) return;
    // Set before the event is raised, so a handler that leads back here can't send the group a
    // second time.
    _alreadySended = true;
    batterySended();
    if (level > 0) {
        Launch(level, runner);
    } else {
        JumpAside();
    }
}

// The runner must already be on a road, because Road() is dereferenced. The result depends on the
// runner alone; copyTracker isn't read.
Runner::RoadTracker BatteryController::GetTracker(const Runner::RoadTracker& /*copyTracker*/,
                                                  const Runner::RunnerController& runner) const {
    // Placed at the runner, a copy would end up where a fresh tracker does; a fresh one has a curve of its own, so
    // placing it leaves the template's curve untouched.
    Runner::RoadTracker tracker;
    tracker.Update(*runner.Road(), runner.RoadPieceIndex(), runner.RoadPiecePercentage());
    tracker.MoveForwardByPercent(0);
    return tracker;
}

int BatteryController::CurrentMergeLevel() const {
    // Indexed by the group's level and not by the capped battery: with merge levels 0, 1, 2, 4, a
    // group at level 3 brings 4. A level without an entry makes at() throw.
    return _mergeLevels.at(static_cast<std::size_t>(_currentLevel));
}

void BatteryController::OnFrame() {
    // Only Launch sets _move, so a group that jumped aside never drives. Scaling by the frame time
    // keeps the speed independent of the frame rate: a frame of 0.02 seconds moves it 0.2 units.
    if (_move)
        GetTransform().SetPosition(GetTransform().Position() + GetTransform().Forward() * DriveSpeed * Time::Delta());
}

void BatteryController::OnDestroy() {
    for (const BatteryVisualBinding& binding : _batteries) {
        if (!binding.battery) continue;
        binding.battery->bodyEntered -= Bind(this, &BatteryController::SendBattery);
        binding.battery->batteryFilled -= Bind(this, &BatteryController::LevelUpBattery);
    }
}

// Leaves `requirement` untouched when it returns false, so callers must test the result before
// they use it.
bool BatteryController::TryGetRequirement(int level, int& requirement) const {
    if (level < 0 || level >= static_cast<int>(_levelRequirements.size())) return false;
    requirement = _levelRequirements[static_cast<std::size_t>(level)];
    return true;
}

void BatteryController::SetLevelText(int level) {
    if (_levelText) _levelText->SetText(std::to_string(level));
}

void BatteryController::Launch(int level, Runner::RunnerController& runner) {
    static const Runner::RoadTracker noTemplate;
    const Runner::RoadTracker tracker =
        GetTracker(_trackerExtension ? _trackerExtension->Tracker() : noTemplate, runner);
    // Fixed at the moment of the touch, from the runner's place on the road. He runs on during the
    // pick-up, but the landing point doesn't move with him.
    const Vector3 target = tracker.Current().TransformPoint(_offsetVector);

    _currentBattery->Deactivate();
    if (_currentVisual) _currentVisual->GetSceneObject().SetActive(true);
    if (const Ref<Player> player = runner.GetComponent<Player>())
        player->totalBatteryLevel += static_cast<float>(level);

    Transform& group = GetTransform();
    const Ref<Transform> hands = runner.GetTransform();
    const Ref<Transform> levelRoot = _player->GetTransform();
    // As a child of the runner the group can glide to local zero while he keeps moving; it then
    // goes back under the level root, so that the hop no longer follows him. Keeping the world
    // pose at both changes of parent avoids a visible snap.
    Tween::On(group)
        .Call(Bind(this, [this, hands] { GetTransform().SetParent(hands, Keep::WorldPose); }))
        .MoveLocalTo(Vector3::Zero(), PickUpSeconds)
        .Call(Bind(this, [this, levelRoot] { GetTransform().SetParent(levelRoot, Keep::WorldPose); }))
        .JumpTo(target, HopPower, 1, HopSeconds)
        .Call(Bind(this, [this] {
            if (_conveyorParticle) _conveyorParticle->Play();
        }));
    // The drive waits for the pick-up and the hop to end, because OnFrame moves the same transform
    // and would otherwise work against the tween.
    _player->GetRoutineManager().DoAction(Bind(this,
                                               [this](bool completed) {
                                                   if (completed) _move = true;
                                               }),
                                          PickUpSeconds + HopSeconds);
}

// Flips _jumpTarget in place, which relies on SendBattery letting it run only once; a second call
// from the left side would flip it back.
void BatteryController::JumpAside() {
    Transform& group = GetTransform();
    // A group left of the road's middle jumps the mirrored way, away from it.
    if (group.Position().x < 0) _jumpTarget.x = -_jumpTarget.x;
    if (_collider) _collider->SetEnabled(false);
    // _jumpTarget is an offset in the parent's space, while JumpTo takes a world position, as in
    // Launch, so the sum is converted through the parent if there is one.
    const Vector3 local = group.LocalPosition() + _jumpTarget;
    const Ref<Transform> parent = group.Parent();
    const Vector3 target = parent ? parent->TransformPoint(local) : local;
    Tween::On(group).JumpTo(target, _jumpPow, 1, _jumpDuration);
}

}  // namespace Korvel::Shooter
