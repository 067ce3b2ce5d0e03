#pragma once

#include "level/model/component_definition.h"

namespace Korvel::Core::Components {

/// Holds a number and announces it.
class NumberData final : public WiredComponent {
public:
    enum Input { Set = 10, Add = 11, Subtract = 12, Trigger = 13, Increment = 14, Decrement = 15, Get = 20 };
    enum Output { Announced = 0 };
    enum class Mode {
        TriggerOnAwake = 1,   ///< Announces the value on the first physics step.
        TriggerManually = 2,  ///< Changes are not announced.
    };

    static void Describe(Fields<NumberData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    float GetValue() const { return _value; }
    void SetValue(float value);
    bool HasMode(Mode mode) const { return (static_cast<int>(triggerOnAwake) & static_cast<int>(mode)) != 0; }

    Mode triggerOnAwake{};

private:
    void Announce() { Fire(Announced, _value); }

    float _value = 0;
};
using NumberComponent = ComponentDefinitionOf<NumberData>;

/// Numbers that stand for a layer and for a mask of layers.
struct LayerComponent final : NumberComponent {};
struct LayerMaskComponent final : NumberComponent {};

}  // namespace Korvel::Core::Components
