/*
 * Holds the settings of one gate on the road and, after Start, a reference to the gate found on
 * the placed object.
 */
#pragma once

#include <memory>

#include "game/road/spawners/road_element_prefab_spawner_component.h"
#include "game/shooter/gates/gate.h"

namespace Korvel::Shooter {

/// Puts an upgrade gate on the road and gives it its upgrade.
class GateComponentData final : public Runner::RoadElementPrefabSpawnerData {
public:
    static void Describe(Fields<GateComponentData>& fields);

    void Start(const InitArgs& args) override;

    const Ref<Gate>& GateInstance() const { return _gateInstance; }

    // Shared with the gate, which adds bullet damage to it and clears its flag on opening.
    std::shared_ptr<RevealGateModule> revealGateModule = std::make_shared<RevealGateModule>();
    bool overrideMultipliers = false;
    GateOperationModule gateOperationModule;

private:
    // Empty until Start, and afterwards too if the placed object has no Gate.
    Ref<Gate> _gateInstance;
};
using GateComponent = Core::ComponentDefinitionOf<GateComponentData>;

}  // namespace Korvel::Shooter
