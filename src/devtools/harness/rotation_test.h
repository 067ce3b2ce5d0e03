#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace Korvel {

class RigidBody;

/// Spins a body by the physics and a transform by hand at one angular velocity, so that the two can be compared.
class RotationTest final : public Behaviour {
public:
    static void Describe(Fields<RotationTest>& fields);

    Ref<RigidBody> testObject;
    Ref<Transform> rotationApplyObject;
    Vector3 angularVelocity;  ///< Degrees a second about each axis.

protected:
    void OnPhysicsStep() override;
};

}  // namespace Korvel
