/*
 * Gives one angular velocity, converted from degrees to radians, to a physics body and to a
 * transform turned by hand, in the same physics step. Either object may be missing; the other
 * still turns.
 */
#include "devtools/harness/rotation_test.h"

#include "engine/core/time.h"
#include "engine/physics3d/rigid_body.h"
#include "foundation/physics/physics_extensions.h"

namespace Korvel {

void RotationTest::Describe(Fields<RotationTest>& fields) {
    fields.Add("testObject", &RotationTest::testObject)
        .Add("rotationApplyObject", &RotationTest::rotationApplyObject)
        .Add("angularVelocity", &RotationTest::angularVelocity);
}

void RotationTest::OnPhysicsStep() {
    // Pi / 180: 90 degrees a second becomes about 1.5708 radians a second.
    const Vector3 radiansPerSecond = angularVelocity * 0.017453292f;
    if (testObject) testObject->SetAngularVelocity(radiansPerSecond);
    if (!rotationApplyObject) return;
    Quaternion rotation = rotationApplyObject->Rotation();
    PhysicsExtensions::ApplyAngularVelocity(rotation, Time::FixedDelta(), radiansPerSecond);
    rotationApplyObject->SetRotation(rotation);
}

}  // namespace Korvel
