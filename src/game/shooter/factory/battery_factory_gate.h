#pragma once

#include <vector>

#include "components/spawners/prefab_spawner_component.h"
#include "engine/core/event.h"
#include "engine/physics3d/contact_handlers.h"
#include "engine/scene/component.h"
#include "level/model/component_extension.h"

namespace Korvel::UI {
class Image;
class Text;
}  // namespace Korvel::UI

namespace Korvel::HyperCasualSetup {
class BaseLevelPlayer;
}

namespace Korvel::Shooter {

class FactoryCharger;

/// One merged battery level of the factory gate: the merge points it takes, and its models.
struct MergeRequirement {
    static void Describe(Fields<MergeRequirement>& fields);

    int requirementFromStart = 0;  ///< The points of every level before it; worked out, not stored.
    int requirement = 0;
    Ref<Transform> achievedModel;  ///< Handed to the player.
    Ref<SceneObject> handModel;    ///< Shown when the runner enters.
    Ref<SceneObject> gateModel;    ///< Shown on the gate while this level is current.
};

/// The factory's gate. Sent battery groups drive into it and add their merge points, which make the merged level;
/// the runner entering takes the merged battery into its hands. It stops every bullet.
class BatteryFactoryGate final : public Component,
                                 public Core::Components::IComponentExtension,
                                 public ITriggerHandler {
public:
    /// Seconds that a full progress bar stays full.
    static constexpr float FullBarSeconds = 0.5f;

    static void Describe(Fields<BatteryFactoryGate>& fields);

    void Start(const InitArgs& args) override;
    void Init();
    void ActivateMergeRequirement(int level);
    /// The index of the merged level that `level` merge points make: beyond every requirement, the last.
    int GetRequirementIndex(int level) const;
    /// The merge points of every entry before `index`.
    int GetTotalReqUntil(int index) const;
    void MergeRequirementChanged();
    void ActivateHand();

    int MergeLevel() const { return _mergeLevel; }
    /// The merged battery level, from 1.
    int ActiveLevel() const { return _activeRequirementIndex + 1; }
    bool IsPlayerEntered() const { return _isPlayerEntered; }

    void OnTriggerBegan(Collider& other) override;

    /// Raised when the runner enters.
    Event<> playerEntered;
    /// Raised with the merged level after each battery.
    Event<int> mergeLevelChanged;

private:
    void MergeBattery(Collider& collider);
    void TakeRunner(Collider& collider);
    const MergeRequirement* ActiveRequirement() const;
    void SetShown(const Ref<SceneObject>& object, bool shown) const;

    Ref<FactoryCharger> _factoryCharger;
    Ref<UI::Text> _mergeLevelText;
    Ref<Transform> _achievedBatteryTransform;
    Ref<SceneObject> _gateGradient;
    Ref<SceneObject> _progressBar;
    Ref<UI::Image> _progressBarImage;
    std::vector<MergeRequirement> _mergeRequirements;

    int _mergeLevel = 0;
    Ref<HyperCasualSetup::BaseLevelPlayer> _player;
    int _activeRequirementIndex = 0;
    bool _isPlayerEntered = false;
};

/// Places the factory gate. Any signal but those of its base answers with the gate's transform.
class BatteryFactoryGateComponentData final : public Core::Components::PrefabSpawnerData {
public:
    void Start(const InitArgs& args) override;

    Ref<BatteryFactoryGate> Gate;
};
using BatteryFactoryGateComponent = Core::ComponentDefinitionOf<BatteryFactoryGateComponentData>;

}  // namespace Korvel::Shooter
