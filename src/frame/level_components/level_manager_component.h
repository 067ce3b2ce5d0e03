#pragma once

#include "level/model/component_definition.h"

namespace Korvel::HyperCasualSetup::Components {

/// Ends the level on a signal, and passes that signal on. Only the first end counts.
class LevelManagerComponentData final : public Core::WiredComponent {
public:
    /// Any other input wins too.
    enum Input { Win = 0, Lose = 1 };
    enum Output { Won = 0, Lost = 1 };

    void Start(const InitArgs& /*args*/) override {}
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
};
using LevelManagerComponent = Core::ComponentDefinitionOf<LevelManagerComponentData>;

}  // namespace Korvel::HyperCasualSetup::Components
