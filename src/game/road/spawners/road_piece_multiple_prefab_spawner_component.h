#pragma once

#include "components/spawners/multiple_prefab_spawner_component.h"
#include "game/road/road_element.h"

namespace Korvel::Runner {

/// Spawns several objects in the space of one road piece, which they move under at the first physics step.
class RoadPieceMultiplePrefabSpawnerData final : public Core::Wired<BaseRoadElementData>,
                                                 public Core::Components::MultipleSpawner {
public:
    static void Describe(Fields<RoadPieceMultiplePrefabSpawnerData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent*, int index, const Value& input) override {
        return HandleSpawnerInput(index, input);
    }

private:
    /// The first one on the instance's object.
    Ref<Core::Components::IComponentExtension> ExtensionOf(const Ref<Component>& instance) const override;
    void DelayedStart(bool complete);
};
using RoadPieceMultiplePrefabSpawnerComponent = Core::ComponentDefinitionOf<RoadPieceMultiplePrefabSpawnerData>;

}  // namespace Korvel::Runner
