/*
 * Holds a vector that inputs can set, shift, announce or read. Changes go through `SetValue`,
 * which fires only with `autoTrigger`.
 */
#include "components/logic/vector3_component.h"

namespace Korvel::Core::Components {

void Vector3Data::Describe(Fields<Vector3Data>& fields) {
    fields.Base<WiredComponent>()
        .Add("triggerOnAwake", &Vector3Data::triggerOnAwake)
        .Add("autoTrigger", &Vector3Data::autoTrigger)
        .Add("_value", &Vector3Data::_value);
}

void Vector3Data::Start(const InitArgs&) {
    // Fires before `Start` returns, with the value as it was loaded.
    if (triggerOnAwake) Fire(Announced, _value);
}

Value Vector3Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case Set: SetValue(input.As<Vector3>()); break;
        // Adding (1, 0, 0) to (1, 2, 3) stores (2, 2, 3).
        case Add: SetValue(_value + input.As<Vector3>()); break;
        case Subtract: SetValue(_value - input.As<Vector3>()); break;
        case Trigger: Fire(Announced, _value); break;
        // Reading is the fallback, so an unknown input number gets the value and not an empty
        // answer.
        default: return _value;
    }
    return {};
}

void Vector3Data::SetValue(Vector3 value) {
    _value = value;
    if (autoTrigger) Fire(Announced, _value);
}

}  // namespace Korvel::Core::Components
