#pragma once

#include "level/model/component_definition.h"

namespace Korvel::Core::Components {

/// Compares a number with a reference, and routes the signal by the result.
class ComparatorData final : public WiredComponent {
public:
    enum Input { SetReference = 0, Compare = 1, Trigger = 2 };
    enum Output { WhenTrue = 0, WhenFalse = 1 };
    enum class ComparisonMode { GraterThan, GraterEqual, Equal, NotEqual, LessEqual, LessThan };
    enum class TriggerMode { OnEveryInput, OnComparisonResultChanged, Manual };

    static void Describe(Fields<ComparatorData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    float value = 0;  ///< The reference at the start.
    ComparisonMode comparisonMode = ComparisonMode::GraterThan;
    TriggerMode triggerMode = TriggerMode::OnEveryInput;
    bool startValue = false;  ///< The result assumed before any input.

private:
    bool Holds(float number) const;
    void Receive(float number);
    void FireResult() { Fire(_lastValue ? WhenTrue : WhenFalse); }

    float _value = 0;
    bool _lastValue = false;
};
using ComparatorComponent = ComponentDefinitionOf<ComparatorData>;

}  // namespace Korvel::Core::Components
