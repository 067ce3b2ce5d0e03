#pragma once

#include "engine/assets/asset.h"
#include "level/model/component_definition.h"

namespace Korvel::HyperCasualSetup {

/// What collecting something does to a 2D character. Characters define the kinds; level data only refers to them.
class CollectableData : public Asset {
public:
    static void Describe(Fields<CollectableData>& fields) { fields.Base<Asset>(); }
};

/// A placed component that only carries a collectable's record, for other code to read.
class CollectableDefinitionData final : public Core::BaseComponent {
public:
    static void Describe(Fields<CollectableDefinitionData>& fields);

    void Start(const InitArgs&) override {}

    Ref<CollectableData> collectable;
};

using CollectableDefinition = Core::ComponentDefinitionOf<CollectableDefinitionData>;

}  // namespace Korvel::HyperCasualSetup
