/*
 * Each number received is compared with a stored reference, and the outcome leaves on one of two
 * outputs. The outcome is kept in `_lastValue`, which lets the component detect a change and
 * repeat the outcome on request.
 */
#include "components/logic/comparator_component.h"

namespace Korvel::Core::Components {

void ComparatorData::Describe(Fields<ComparatorData>& fields) {
    fields.Base<WiredComponent>()
        .Add("value", &ComparatorData::value)
        .Add("comparisonMode", &ComparatorData::comparisonMode)
        .Add("triggerMode", &ComparatorData::triggerMode)
        .Add("startValue", &ComparatorData::startValue);
}

void ComparatorData::Start(const InitArgs&) {
    _value = value;
    _lastValue = startValue;
}

Value ComparatorData::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        // A new reference is only stored; the last result stays as it was until the next
        // `Compare`.
        case SetReference: _value = input.As<float>(); break;
        case Compare: Receive(input.As<float>()); break;
        case Trigger: FireResult(); break;
    }
    return {};
}

bool ComparatorData::Holds(float number) const {
    switch (comparisonMode) {
        case ComparisonMode::GraterThan: return number > _value;
        case ComparisonMode::GraterEqual: return number >= _value;
        case ComparisonMode::Equal: return number == _value;
        case ComparisonMode::NotEqual: return number != _value;
        case ComparisonMode::LessEqual: return number <= _value;
        case ComparisonMode::LessThan: return number < _value;
    }
    return false;
}

void ComparatorData::Receive(float number) {
    const bool result = Holds(number);
    // `exchange` stores the new result and hands back the old one. With reference 5, `GraterThan`,
    // a false `startValue` and `OnComparisonResultChanged`, the inputs 3, 7, 8, 4 fire nothing,
    // `WhenTrue`, nothing, `WhenFalse`.
    const bool changed = std::exchange(_lastValue, result) != result;
    if (triggerMode == TriggerMode::OnEveryInput ||
        (triggerMode == TriggerMode::OnComparisonResultChanged && changed)) {
        FireResult();
    }
}

}  // namespace Korvel::Core::Components
