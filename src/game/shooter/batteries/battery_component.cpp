/*
 * Spawns a battery group on the road, starts it at the level set in _batteryData and turns its
 * batterySended event into output 0.
 */
#include "game/shooter/batteries/battery_component.h"

#include <exception>

#include "level/model/component_extension.h"

namespace Korvel::Shooter {

void BatteryComponentData::Describe(Fields<BatteryComponentData>& fields) {
    fields.Base<Runner::RoadElementPrefabSpawnerData>()
        .Add("connections", &BatteryComponentData::_connections)
        .Add("_batteryData", &BatteryComponentData::_batteryData);
}

void BatteryComponentData::Start(const InitArgs& args) {
    SceneObject& object = PlaceOnRoad(args);
    // BatteryController's Start stores the player that Init then hands to the shown battery, so it
    // has to run first.
    if (const auto extension = object.GetComponent<Core::Components::IComponentExtension>()) extension->Start(args);
    batteryControllerInstance = object.GetComponent<BatteryController>();
    batteryControllerInstance->Init(_batteryData);
    batteryControllerInstance->batterySended.SubscribeOnce(Bind(this, &BatteryComponentData::OnBatterySended));
}

void BatteryComponentData::OnBatterySended() {
    try {
        Fire(0);
    } catch (const std::exception&) {
        // A target's failure is its own; the group has been sent either way.
    }
}

}  // namespace Korvel::Shooter
