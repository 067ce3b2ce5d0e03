#pragma once

#include <string>

#include "level/model/component_definition.h"

namespace Korvel::Core::Components {

/// Logs every signal that it receives.
class DebugData final : public BaseComponent {
public:
    static void Describe(Fields<DebugData>& fields);

    void Start(const InitArgs&) override {}
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    std::string label;
    bool useLabelAsFormat = false;  ///< The value goes where the label says {0}, instead of after it.
};
using DebugComponent = ComponentDefinitionOf<DebugData>;

}  // namespace Korvel::Core::Components
