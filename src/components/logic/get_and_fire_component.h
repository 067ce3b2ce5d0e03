#pragma once

#include "level/model/component_definition.h"

namespace Korvel::Core::Components {

/// Asks one wire for a value and passes it to another.
class GetAndFireData final : public WiredComponent {
public:
    enum Input { Trigger = 0 };
    enum Output { Ask = 0, Pass = 1 };

    static void Describe(Fields<GetAndFireData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    bool triggerAtStart = false;

private:
    void Relay() { Fire(Pass, Fire(Ask)); }
};
using GetAndFireComponent = ComponentDefinitionOf<GetAndFireData>;

}  // namespace Korvel::Core::Components
