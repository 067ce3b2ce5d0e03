/*
 * Places the gate object on the road, starts its extension, then hands the gate its operation and
 * lock.
 */
#include "game/shooter/gates/gate_component.h"

#include "level/model/component_extension.h"

namespace Korvel::Shooter {

void GateComponentData::Describe(Fields<GateComponentData>& fields) {
    fields.Base<RoadElementPrefabSpawnerData>()
        .Add("revealGateModule", &GateComponentData::revealGateModule)
        .Add("overrideMultipliers", &GateComponentData::overrideMultipliers)
        .Add("gateOperationModule", &GateComponentData::gateOperationModule);
}

void GateComponentData::Start(const InitArgs& args) {
    SceneObject& object = PlaceOnRoad(args);
    _gateInstance = object.GetComponent<Gate>();
    // Runs before Init so that the gate already has its player and trigger listener when its
    // upgrade arrives.
    if (const auto extension = object.GetComponent<Core::Components::IComponentExtension>()) extension->Start(args);
    // The pointer may have been cleared since construction; a default module leaves the gate
    // unlocked.
    if (!revealGateModule) revealGateModule = std::make_shared<RevealGateModule>();
    if (_gateInstance) _gateInstance->Init(gateOperationModule, revealGateModule, overrideMultipliers);
}

}  // namespace Korvel::Shooter
