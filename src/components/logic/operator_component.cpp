/*
 * Two stored operands are combined by the chosen mode, and the result is fired. Operands persist
 * between signals, so one can be set once and the other varied.
 */
#include "components/logic/operator_component.h"

namespace Korvel::Core::Components {

void OperatorData::Describe(Fields<OperatorData>& fields) {
    fields.Base<WiredComponent>()
        .Add("_mode", &OperatorData::_mode)
        .Add("_triggerMode", &OperatorData::_triggerMode)
        .Add("_input1Value", &OperatorData::_input1Value)
        .Add("_input2Value", &OperatorData::_input2Value);
}

Value OperatorData::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case SetFirst: SetInput1Value(input.As<float>()); break;
        case SetSecond: SetInput2Value(input.As<float>()); break;
        // Fires under every trigger mode, with the operands as they stand.
        case Trigger: Fire(Result, Calculate()); break;
    }
    return {};
}

void OperatorData::SetInput1Value(float value) {
    _input1Value = value;
    TriggerLogic();
}

void OperatorData::SetInput2Value(float value) {
    _input2Value = value;
    TriggerLogic();
}

void OperatorData::TriggerLogic() {
    // Each operand fires on its own. Under `ForEveryInput` with `Subtract` and both operands at 0,
    // setting the first to 10 and then the second to 4 sends 10 and then 6.
    if (_triggerMode == TriggerMode::ForEveryInput) Fire(Result, Calculate());
}

float OperatorData::Calculate() const {
    switch (_mode) {
        case Mode::Add: return _input1Value + _input2Value;
        case Mode::Subtract: return _input1Value - _input2Value;
        case Mode::Multiply: return _input1Value * _input2Value;
        case Mode::Divide: return _input1Value / _input2Value;
    }
    return 0;
}

}  // namespace Korvel::Core::Components
