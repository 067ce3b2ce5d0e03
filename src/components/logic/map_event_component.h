#pragma once

#include "level/model/component_definition.h"

namespace Korvel::Core::Components {

/// Fires once, just after the level's first physics step, when every component has done its look-ups.
class MapEventData final : public WiredComponent {
public:
    enum Output { LevelStarted = 0 };

    void Start(const InitArgs& args) override;
};
using MapEventComponent = ComponentDefinitionOf<MapEventData>;

}  // namespace Korvel::Core::Components
