/*
 * Signals arriving on `c_idInput` go out by way of `_selectedIndex`, which the other inputs change
 * without firing anything. The answer of whatever was fired returns to the sender.
 */
#include "components/logic/connection_control.h"

#include "engine/core/math/scalar.h"

namespace Korvel::Core::Components {

void ConnectionControlData::Describe(Fields<ConnectionControlData>& fields) {
    fields.Base<WiredComponent>()
        .Add("connectionCount", &ConnectionControlData::connectionCount)
        .Add("defaultIndex", &ConnectionControlData::defaultIndex);
}

Value ConnectionControlData::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case c_idInput: return Trigger(input);
        case c_idEnableAll: _selectedIndex = AllOutputs; break;
        case c_idDisableAll: _selectedIndex = NoOutput; break;
        case c_idSelectIndex: _selectedIndex = Math::ToInt(input.As<float>()); break;
        // Input 3 selects output 3. Real outputs must stay below 100, where the named inputs
        // begin.
        default: _selectedIndex = index;
    }
    return {};
}

Value ConnectionControlData::Trigger(const Value& value) {
    // The two negative markers must be caught before `Fire`, which takes a real output number.
    if (_selectedIndex == NoOutput) return {};
    return _selectedIndex == AllOutputs ? FireAll(value) : Fire(_selectedIndex, value);
}

Value ConnectionControlData::FireAll(const Value& value) {
    Value answer;
    for (std::size_t i = 0; i < _connections.List().size(); ++i) {
        // The connection is copied and the size read again on each pass, so the loop stays valid
        // if a delivery changes the list.
        const LogicConnection connection = _connections.List()[i];
        if (Siblings().Contains(connection.target))
            answer = LogicConnections::Deliver(this, connection, value, Siblings());
    }
    return answer;
}

}  // namespace Korvel::Core::Components
