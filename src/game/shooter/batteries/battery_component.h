#pragma once

#include "game/road/spawners/road_element_prefab_spawner_component.h"
#include "game/shooter/batteries/battery_controller.h"

namespace Korvel::Shooter {

/// Places a battery group on the road, and fires output 0 when the runner sends it.
class BatteryComponentData final : public Core::Wired<Runner::RoadElementPrefabSpawnerData> {
public:
    static void Describe(Fields<BatteryComponentData>& fields);

    void Start(const InitArgs& args) override;
    /// Whatever the wired targets throw is dropped: the group drives on regardless.
    void OnBatterySended();

    const Ref<BatteryController>& BatteryControllerInstance() const { return batteryControllerInstance; }

    BatteryModule _batteryData;
    Ref<BatteryController> batteryControllerInstance;
};
using BatteryComponent = Core::ComponentDefinitionOf<BatteryComponentData>;

}  // namespace Korvel::Shooter
