#pragma once

#include "level/model/component_definition.h"

namespace Korvel::Core::Components {

/// A switch: passes a signal on to the selected output, to all, or to none.
class ConnectionControlData final : public WiredComponent {
public:
    /// Any other input selects the output of its own number.
    enum Input { c_idInput = 100, c_idEnableAll = 101, c_idDisableAll = 102, c_idSelectIndex = 103 };

    static void Describe(Fields<ConnectionControlData>& fields);

    void Start(const InitArgs&) override { _selectedIndex = defaultIndex; }
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    /// Passes `value` on, and returns the last answer.
    Value Trigger(const Value& value);

    int connectionCount = 0;  ///< How many outputs authoring tools offer.
    int defaultIndex = 0;

private:
    static constexpr int AllOutputs = -1;
    static constexpr int NoOutput = -2;

    Value FireAll(const Value& value);

    int _selectedIndex = 0;
};
using ConnectionControl = ComponentDefinitionOf<ConnectionControlData>;

}  // namespace Korvel::Core::Components
