#pragma once

#include "level/model/component_definition.h"

namespace Korvel::Core::Components {

/// Holds a vector and announces it.
class Vector3Data final : public WiredComponent {
public:
    /// Any other input answers with the value.
    enum Input { Set = 10, Add = 11, Subtract = 12, Trigger = 13 };
    enum Output { Announced = 0 };

    static void Describe(Fields<Vector3Data>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    Vector3 GetValue() const { return _value; }
    void SetValue(Vector3 value);

    bool triggerOnAwake = false;  ///< Announces the value inside its own start.
    bool autoTrigger = false;     ///< Announces every change.

private:
    Vector3 _value;
};
using Vector3Component = ComponentDefinitionOf<Vector3Data>;

}  // namespace Korvel::Core::Components
