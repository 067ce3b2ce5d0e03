#pragma once

#include "foundation/scheduling/routine_manager.h"
#include "level/model/component_definition.h"

namespace Korvel::Core::Components {

/// Fades to the colour that it is sent, and passes the colour on through output 0 in each physics step of the fade.
class SmoothColorComponentData final : public WiredComponent {
public:
    /// The one input that skips the fade.
    static constexpr int SetAtOnce = 1;

    static void Describe(Fields<SmoothColorComponentData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    float smoothTime = 0.25f;  ///< Seconds.
    Color startColor;
    bool fireOnAwake = false;

private:
    void Show(Color color);

    Color _currentColor;
    Color _startColor;  ///< Of the running fade.
    Color _targetColor;
    RoutineManager::Routine _swapAction;
};

using SmoothColorComponent = ComponentDefinitionOf<SmoothColorComponentData>;

}  // namespace Korvel::Core::Components
