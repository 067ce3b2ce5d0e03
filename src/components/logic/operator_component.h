#pragma once

#include "level/model/component_definition.h"

namespace Korvel::Core::Components {

/// Does arithmetic on two inputs.
class OperatorData final : public WiredComponent {
public:
    enum Input { SetFirst = 0, SetSecond = 1, Trigger = 2 };
    enum Output { Result = 0 };
    enum class Mode { Add, Subtract, Multiply, Divide };
    /// `ForEveryPair` only stores its operands, as `OnlyManually` does.
    enum class TriggerMode { ForEveryInput, ForEveryPair, OnlyManually };

    static void Describe(Fields<OperatorData>& fields);

    void Start(const InitArgs&) override {}
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    TriggerMode TriggerRule() const { return _triggerMode; }
    void SetTriggerRule(TriggerMode rule) { _triggerMode = rule; }
    float Input1Value() const { return _input1Value; }
    void SetInput1Value(float value);
    float Input2Value() const { return _input2Value; }
    void SetInput2Value(float value);
    /// Fires the result if every input is meant to.
    void TriggerLogic();

private:
    float Calculate() const;

    Mode _mode = Mode::Add;
    TriggerMode _triggerMode = TriggerMode::ForEveryInput;
    float _input1Value = 0;
    float _input2Value = 0;
};
using OperatorComponent = ComponentDefinitionOf<OperatorData>;

}  // namespace Korvel::Core::Components
