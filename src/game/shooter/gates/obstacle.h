#pragma once

#include "components/spawners/prefab_spawner_component.h"
#include "engine/animator/state_id.h"
#include "foundation/relays/contact_relays.h"
#include "game/runner/modules/modifier_manager.h"
#include "level/model/component_extension.h"

namespace Korvel {
class Animator;
class ReusableGroup;
}  // namespace Korvel

namespace Korvel::Shooter {

class GameComponentData;

/// On the obstacle template: each touch of the runner stuns the gun, knocks the runner back and shakes the camera, and
/// the last of `health` touches breaks the obstacle.
class ObstacleController final : public Component,
                                 public Core::Components::IComponentExtension,
                                 public TriggerListener,
                                 public Runner::IRunnerModifier {
public:
    static void Describe(Fields<ObstacleController>& fields);

    void Init(int health, float hitDuration, float speed);
    void Start(const InitArgs& args) override;

    void TriggerBegan(TriggerCallbacks& sender, Collider& other) override;
    void TriggerEnded(TriggerCallbacks&, Collider&) override {}
    /// Drives the runner backwards, easing off, until the knock-back's time is up.
    bool Modify(float modifierTime, Runner::MoveData& data, Pose& pose, Runner::RunnerController& controller) override;
    void DestoryObstacle();

    int Health() const { return _obstacleHealth; }

    float dontShootGunDuration = 1;
    Ref<ReusableGroup> _playerHitReusableGroup;
    Ref<Animator> _animator;
    StateId _obstacleHitAnim;
    Ref<TriggerCallbacks> _trigger;
    float shakeTime = 0.15f;
    float shakeMagnitude = 0.1f;

protected:
    void OnCreate() override;

private:
    Ref<GameComponentData> GameComp();

    bool _isAlreadyModified = false;
    int _obstacleHealth = 0;
    float _obstacleHitDuration = 2;
    float _obstacleHitSpeed = 0;
    Ref<Core::LevelPlayer> _player;
    Ref<GameComponentData> _gc;
};

/// Places an obstacle and gives it its health and knock-back.
class ObstacleComponentData final : public Core::Components::PrefabSpawnerData {
public:
    static void Describe(Fields<ObstacleComponentData>& fields);

    void Start(const InitArgs& args) override;
    LogicConnections* Connections() override { return &connections; }
    void SetConnections(const LogicConnections& value) override { connections = value; }

    int health = 3;
    float duration = 0.25f;  ///< Seconds of knock-back.
    float speed = 10;        ///< Backward speed, units per second.
    LogicConnections connections;

private:
    Ref<Core::LevelPlayer> _player;
    std::shared_ptr<Core::ComponentMap> _components;
};
using ObstacleComponent = Core::ComponentDefinitionOf<ObstacleComponentData>;

}  // namespace Korvel::Shooter
