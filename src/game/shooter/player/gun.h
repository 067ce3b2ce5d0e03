#pragma once

#include <memory>

#include "engine/scene/behaviour.h"
#include "foundation/reuse/reusable_group.h"
#include "foundation/reuse/reusable_reference.h"
#include "foundation/scheduling/routine_manager.h"
#include "game/road/road_tracker.h"
#include "game/shooter/player/bullet_data.h"
#include "game/shooter/player/upgrade_types.h"

namespace Korvel {
class ParticleSystem;
}

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::Runner {
class RunnerController;
}

namespace Korvel::Shooter {

class GunModel;

/// Fires bullets at a steady cadence while it is active, from the current model's spawn point and along the road.
class Gun final : public Component {
public:
    /// The slowest cadence: a lower rate would stretch the time between shots without bound, and a negative one would
    /// fire every frame.
    static constexpr float MinRateOfFire = 0.2f;

    static void Describe(Fields<Gun>& fields);

    /// Starts the firing routine on the level's frame clock; it fires whenever `isActive` holds.
    void Init(Core::LevelPlayer& player, Runner::RunnerController& runner);
    /// One frame of the firing routine.
    void UpdateRoutine();
    void Fire();
    /// Puts `copyTracker` where the runner is on its road, starting a tracker of the runner's road if it has none.
    Runner::RoadTracker GetTracker(Runner::RoadTracker copyTracker) const;

    BulletType GetBulletType() const { return _bulletType; }
    void SetBulletType(BulletType type);
    const std::shared_ptr<BulletData>& GetBulletData() const { return _bulletData; }
    void SetBulletData(std::shared_ptr<BulletData> data) { _bulletData = std::move(data); }
    /// Shots per second, at least `MinRateOfFire`.
    float RateOfFire() const { return _rateOfFire; }
    void SetRateOfFire(float value);
    void SetFireRate() { SetRateOfFire(_rateOfFire); }
    float TimeBetweenFire() const { return _timeBetweenFire; }
    /// The index of the model that upgrades have reached.
    int ModelIndex() const { return _modelIndex; }
    const Ref<Transform>& BulletSpawnPoint() const { return _bulletSpawnPoint; }

    void NextGunModel();
    /// Shows model `index` without changing the bullet. A positive gate never shows one below the upgrades' model.
    void SelectGunModel(int index, bool isPositive);
    void ShowGun();
    void HideGun();
    void LevelEndGun();
    void ActivateMagnet();
    void ActivateZorvex() { SetBulletType(BulletType::Zorvex); }
    void SendBattery();
    void FailToCollectBattery();

    Ref<ReusableGroup> gunFireReusables;
    Ref<ParticleSystem> levelEndMagnetEffect;
    Ref<GunModel> gunModel;
    bool isActive = false;

private:
    void RefreshSpawnPoint();

    float _rateOfFire = 4;
    float _timeBetweenFire = 0.25f;
    std::shared_ptr<BulletData> _bulletData = std::make_shared<BulletData>();
    ReusableReference _magnetBulletRef;
    ReusableReference _currentBulletRef;
    Ref<Transform> _bulletSpawnPoint;
    Ref<Core::LevelPlayer> _player;
    Ref<Runner::RunnerController> _runnerController;
    RoutineManager::Routine _shootRoutine;
    float _currentCooldown = 0;
    BulletType _bulletType = BulletType::Zorvex;
    int _modelIndex = 0;
};

}  // namespace Korvel::Shooter
