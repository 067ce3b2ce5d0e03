#pragma once

#include "level/model/component_definition.h"

namespace Korvel::Core::Components {

/// Lets the colliders of some 2D bodies pass through each other, those of one body included. It asks for the bodies
/// on output 0, at the first physics step.
class DisableCollisionData final : public WiredComponent {
public:
    enum Output { AskForBodies = 0 };
    /// Colliders taken from one body, at most.
    static constexpr int c_maxCollidersPerBody = 32;

    static void Describe(Fields<DisableCollisionData>& fields) { fields.Base<WiredComponent>(); }

    void Start(const InitArgs& args) override;

private:
    void IgnoreCollisions();
};

using DisableCollision = ComponentDefinitionOf<DisableCollisionData>;

}  // namespace Korvel::Core::Components
