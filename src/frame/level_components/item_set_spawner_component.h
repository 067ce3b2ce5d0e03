#pragma once

#include "components/spawners/prefab_spawner_component.h"
#include "frame/forward.h"

namespace Korvel::HyperCasualSetup {

/// Places the first content of the item that the player has equipped, such as the chosen skin.
class ItemSetSpawnerComponentData final : public Core::Components::PrefabSpawnerBaseData {
public:
    static void Describe(Fields<ItemSetSpawnerComponentData>& fields);

    void Start(const InitArgs& args) override;

    Ref<ItemSet> set;

private:
    Ref<Transform> EquippedTemplate() const;
};
using ItemSetSpawnerComponent = Core::ComponentDefinitionOf<ItemSetSpawnerComponentData>;

}  // namespace Korvel::HyperCasualSetup
