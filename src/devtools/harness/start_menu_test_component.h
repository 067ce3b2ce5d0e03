#pragma once

#include "level/model/component_definition.h"

namespace Korvel::Test {

/// Waits for the level-start menu: opens it, at once or after `subscribeDelay`, and signals output 0 when the level
/// starts from it.
class StartMenuTestComponentData final : public Core::WiredComponent {
public:
    static void Describe(Fields<StartMenuTestComponentData>& fields);

    void Start(const InitArgs& args) override;

    float subscribeDelay = 0;  ///< Seconds on the level's physics-step scheduler.

private:
    void Subscribe();

    std::shared_ptr<Core::ComponentMap> _components;
    Ref<Core::LevelPlayer> _player;
};
using StartMenuTestComponent = Core::ComponentDefinitionOf<StartMenuTestComponentData>;

}  // namespace Korvel::Test
