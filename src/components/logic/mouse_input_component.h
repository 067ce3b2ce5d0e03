#pragma once

#include "level/model/component_definition.h"

namespace Korvel::Core::Components {

/// Turns the pointer into signals, once a physics step. A tap that comes and goes between two steps is still reported,
/// as a press and then a release.
class MouseInputData final : public WiredComponent {
public:
    enum Output { PointOnPlane = 0, Pressed = 1, Released = 2 };

    static void Describe(Fields<MouseInputData>& fields);

    void Start(const InitArgs& args) override;

    Vector3 center;  ///< With `normal`, the world plane that the pointer is projected on.
    Vector3 normal = Vector3::Forward();
    bool updateOnHover = false;  ///< Reports the point also while the pointer is up.

private:
    void Poll();
    void ReportPoint();

    bool _pressed = false;
    int _presses = 0;  ///< The pointer's press count at the last look.
};
using MouseInputComponent = ComponentDefinitionOf<MouseInputData>;

}  // namespace Korvel::Core::Components
