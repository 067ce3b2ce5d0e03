/*
 * Turns frame time into shots and sends the bullets along the runner's road. Init sets up the
 * model, the spawn point and the per-frame routine, which counts up a cooldown and calls Fire.
 * Fire spawns the current bullet, hands it the shared bullet record and places it on the road
 * through a tracker. Model changes and the magnet act on later shots by swapping the spawn point
 * or the bullet reference that Fire reads.
 */
#include "game/shooter/player/gun.h"

#include <algorithm>

#include "engine/render/particles/particle_system.h"
#include "foundation/utilities/pose_extensions.h"
#include "game/road/road_generator_component.h"
#include "game/road/tracker_extension.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/player/bullet.h"
#include "game/shooter/player/gun_model.h"
#include "level/player/level_player.h"

namespace Korvel::Shooter {

void Gun::Describe(Fields<Gun>& fields) {
    fields.Add("gunFireReusables", &Gun::gunFireReusables)
        .Add("levelEndMagnetEffect", &Gun::levelEndMagnetEffect)
        .Add("gunModel", &Gun::gunModel)
        .Add("isActive", &Gun::isActive)
        .Add("_rateOfFire", &Gun::_rateOfFire)
        .Add("_timeBetweenFire", &Gun::_timeBetweenFire)
        .Add("_bulletData", &Gun::_bulletData)
        .Add("_magnetBulletRef", &Gun::_magnetBulletRef)
        .Add("_bulletType", &Gun::_bulletType)
        .Add("_modelIndex", &Gun::_modelIndex);
}

void Gun::Init(Core::LevelPlayer& player, Runner::RunnerController& runner) {
    _player = player;
    _runnerController = runner;
    if (gunModel) {
        gunModel->InitOnce(player);
        gunModel->Init(_modelIndex);
    }
    // The point comes from the model's current group, so this has to follow the model's Init, as
    // does the bullet choice below.
    RefreshSpawnPoint();
    // A repeated Init would otherwise leave two routines adding to one cooldown, and the gun would
    // fire about twice as fast.
    _shootRoutine.Stop();
    _shootRoutine = player.GetRoutineManager().DoRoutine(Bind(this, &Gun::UpdateRoutine));
    SetBulletType(BulletType::Zorvex);
}

void Gun::UpdateRoutine() {
    // The cooldown stands still while the gun is inactive and goes on from the same value.
    if (!isActive) return;
    _currentCooldown += Time::Delta();
    // One shot at most per frame, and what the frame ran over the cooldown is dropped: the cadence is tuned to that.
    if (_timeBetweenFire < _currentCooldown) {
        // With 0.25 s between shots and frames of 0.1 s, the third frame reaches 0.3 and fires.
        Fire();
        _currentCooldown = 0;
    }
}

void Gun::Fire() {
    if (gunFireReusables) gunFireReusables->Play();
    if (gunModel) gunModel->PlayShoot();
    if (!_player || !_bulletSpawnPoint) return;

    const Ref<AReusableItem> item =
        _currentBulletRef.SpawnItemAtWorld(_bulletSpawnPoint->Position(), Ref<Transform>(&_player->GetTransform()));
    const Ref<Bullet> bullet = item.As<Bullet>();
    if (!bullet) return;
    bullet->SetData(_bulletData, *_player);

    const auto extension = bullet->GetComponent<Tembrik::Helper::TrackerExtension>();
    if (!extension || !extension->UseExtension() || !_runnerController || !_runnerController->Road()) return;
    const Runner::RoadTracker tracker = GetTracker(extension->Tracker());
    const Ref<Core::LevelPlayer>& runnerPlayer = _runnerController->Player() ? _runnerController->Player() : _player;
    extension->Init(*runnerPlayer, tracker, _bulletData->Speed());
    // The tracker starts at the runner, not at the muzzle, so the bullet's offset is passed on in
    // the tracker's space.
    extension->SetDiff(PoseExtensions::InverseTransformPoint(tracker.Current(), bullet->GetTransform().Position()));
}

// Reads the runner's controller and road without a test, so the caller checks both first, as Fire
// does.
Runner::RoadTracker Gun::GetTracker(Runner::RoadTracker copyTracker) const {
    Runner::RoadGeneratorData& road = *_runnerController->Road();
    if (!copyTracker.IsValid()) copyTracker = road.NewTracker();
    copyTracker.Update(road, _runnerController->RoadPieceIndex(), _runnerController->RoadPiecePercentage());
    copyTracker.MoveForwardByPercent(0);
    return copyTracker;
}

void Gun::SetBulletType(BulletType type) {
    _bulletType = type;
    // The magnet bullet belongs to the gun, the other bullets to the model's current group. With
    // no group, the last reference stays in use.
    if (type == BulletType::Magnet) {
        _currentBulletRef.SetReferenceItem(_magnetBulletRef.ReferenceItem());
    } else if (const AnimationGroup* group = gunModel ? gunModel->CurrentGroup() : nullptr) {
        _currentBulletRef.SetReferenceItem(group->bulletRef.ReferenceItem());
    }
}

void Gun::SetRateOfFire(float value) {
    _rateOfFire = std::max(value, MinRateOfFire);
    // A rate of 4 gives 0.25 s between shots; the floor of 0.2 caps the wait at 5 s.
    _timeBetweenFire = 1 / _rateOfFire;
}

void Gun::NextGunModel() {
    ++_modelIndex;
    if (gunModel) gunModel->Init(_modelIndex);
    RefreshSpawnPoint();
    SetBulletType(BulletType::Zorvex);
}

void Gun::SelectGunModel(int index, bool isPositive) {
    // With upgrades at model 2, a positive gate asking for 1 shows 2 and a negative one shows 1;
    // _modelIndex stays 2 either way.
    if (isPositive && index < _modelIndex) index = _modelIndex;
    if (gunModel) gunModel->Init(index);
    RefreshSpawnPoint();
}

void Gun::ShowGun() {
    if (gunModel) gunModel->GetSceneObject().SetActive(true);
}

void Gun::HideGun() {
    if (gunModel) gunModel->GetSceneObject().SetActive(false);
}

void Gun::LevelEndGun() {
    if (gunModel) gunModel->PlayWin();
    if (levelEndMagnetEffect) levelEndMagnetEffect->Stop();
}

void Gun::ActivateMagnet() {
    SetBulletType(BulletType::Magnet);
    if (gunModel) gunModel->ActivateMagnetModel();
    if (levelEndMagnetEffect) levelEndMagnetEffect->Play();
}

void Gun::SendBattery() {
    if (gunModel) gunModel->PlaySendBattery();
}

void Gun::FailToCollectBattery() {
    if (gunModel) gunModel->PlayFailSendBattery();
}

void Gun::RefreshSpawnPoint() {
    if (!gunModel) return;
    // A group without a point leaves the previous one in use.
    if (Ref<Transform> point = gunModel->GetGunPoint()) _bulletSpawnPoint = std::move(point);
}

}  // namespace Korvel::Shooter
