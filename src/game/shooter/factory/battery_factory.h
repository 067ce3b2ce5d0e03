#pragma once

#include <optional>
#include <vector>

#include "components/spawners/prefab_spawner_component.h"
#include "engine/animator/state_id.h"
#include "engine/physics3d/contact_handlers.h"
#include "engine/scene/behaviour.h"
#include "game/runner/modules/modifier_manager.h"
#include "game/shooter/factory/factory_power_data.h"
#include "level/model/component_extension.h"

namespace Korvel {
class Animator;
class RigidBody;
}  // namespace Korvel

namespace Korvel::Shooter {

class BatteryFactoryGate;
class BatteryFactoryMenu;
class FactoryCable;
class FactoryTally;
class MoveTexture;

/// The factory behind the gate. The runner inside moves at the factory's speeds while the held battery's laser powers
/// cables; each tick throws a coin out of the factory, and the power bar picks its kind. A tally counts what the visit
/// made and, as the runner leaves, sums it up or says why there is nothing. Leaving gives the gun back.
class BatteryFactory final : public Behaviour,
                             public Core::Components::IComponentExtension,
                             public Runner::IRunnerModifier,
                             public ITriggerHandler {
public:
    /// Seconds from a tick to the coin's throw.
    static constexpr float ThrowDelay = 0.15f;

    static void Describe(Fields<BatteryFactory>& fields);

    void Start(const InitArgs& args) override;
    void Init(BatteryFactoryGate& gate);
    void OnPlayerEntered();
    void OnMergeLevelChanged(int newLevel);
    bool Modify(float modifierTime, Runner::MoveData& data, Pose& pose, Runner::RunnerController& controller) override;

    void OnSpawned(float progressIncrease);
    const Ref<Farlisk::Money>& SelectMoney(float percentage) const;
    const MoneyPercentageData& SelectMoneyData(float percentage) const;
    void OnRevertSpeed(float progressDecrease);
    void OnBatteryShortcut();
    void OnBatteryExit();

    void OnTriggerEnded(Collider& other) override;

    bool IsInFactory() const { return _isInFactory; }
    int MergeLevel() const { return _mergeLevel; }
    const std::vector<Ref<FactoryCable>>& Cables() const { return _cables; }
    const Ref<BatteryFactoryMenu>& Menu() const { return _batteryFactoryMenu; }
    const Ref<FactoryTally>& Tally() const { return _tally; }

    std::vector<MoneyPercentageData> moneyPercentages;
    float offset = 0;
    float radius = 0;
    float characterSpeed = 0;
    float sideSpeed = 0;
    StateId spawnAnim;

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ThrowMoney(const Ref<Farlisk::Money>& moneyTemplate);
    void ScrollConveyor(float change);

    std::vector<FactoryPowerData> _datas;
    std::optional<FactoryPowerData> _currentData;
    Ref<BatteryFactoryMenu> _batteryFactoryMenuRef;
    Ref<BatteryFactoryMenu> _batteryFactoryMenu;
    Ref<FactoryTally> _tallyRef;
    Ref<FactoryTally> _tally;
    Ref<Transform> _moneySpawnPoint;
    Ref<MoveTexture> _moveTexture;
    Ref<Animator> _batteryFactoryAnimator;
    StateId _moneyPressAnimation;
    Ref<Collider> _collider;
    Ref<RigidBody> _rigidbody;
    std::vector<Ref<FactoryCable>> _cables;
    Ref<Transform> _cablesParent;
    Ref<BatteryFactoryGate> _gate;
    int _mergeLevel = 0;
    bool _isInFactory = false;
    Ref<Core::LevelPlayer> _player;
    Core::InitArgs _initData;
    float _currentCooldown = 0;
};

/// Places the factory, and asks output 0 for the gate's transform one tick after the level has started.
class BatteryFactoryComponentData final : public Core::Wired<Core::Components::PrefabSpawnerData> {
public:
    /// What output 0 is asked with.
    static constexpr std::string_view GateQuery = "gate transform";

    static void Describe(Fields<BatteryFactoryComponentData>& fields);

    void Start(const InitArgs& args) override;

    float offset = 0;
    float radius = 0;
    Ref<BatteryFactory> Factory;

private:
    void LateStart(bool completed);

    Ref<Core::LevelPlayer> _player;
    std::shared_ptr<Core::ComponentMap> _components;
    Ref<BatteryFactoryGate> _gate;
};
using BatteryFactoryComponent = Core::ComponentDefinitionOf<BatteryFactoryComponentData>;

}  // namespace Korvel::Shooter
