#pragma once

#include <string>

#include "level/model/component_definition.h"

namespace Korvel::Telemetry {

/// Feeds one remote number into a level's wiring. Input 1 sends it on output 0; any other input answers with it.
class RemoteConfigComponentData final : public Core::WiredComponent {
public:
    enum Input { Send = 1 };

    static void Describe(Fields<RemoteConfigComponentData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    float CurrentValue() const { return _value; }

    std::string configName;
    bool autoTrigger = false;  ///< Sends the value once, at the first physics step of the level.

private:
    float _value = 0;
};
using RemoteConfigComponent = Core::ComponentDefinitionOf<RemoteConfigComponentData>;

}  // namespace Korvel::Telemetry
