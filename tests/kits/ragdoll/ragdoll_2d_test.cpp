/*
 * Builds a ragdoll of a torso and a hinged arm, then checks how the posture module turns the arm,
 * how velocities are averaged and set, and how a body is traced back to its ragdoll. The module
 * drives a hinge towards the middle of its limits with a force that is capped. It gathers its
 * hinges when a ragdoll is assigned, so a test that changes a joint assigns the ragdoll again.
 */
#include "kits/ragdoll/ragdoll_2d.h"

#include <cmath>

#include "engine/physics2d/joint_2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "kits/register_types.h"
#include "support/test_world.h"

namespace Korvel::HyperCasualSetup::GamePlay {
namespace {

class Ragdoll2DTest : public Testing::WorldTest {
protected:
    // Without gravity, where the arm comes to rest shows the posture module's work and not the
    // arm's weight.
    Ragdoll2DTest() : WorldTest(RegisterKitTypes) { Physics2D::SetGravity({}); }

    /// A torso with an arm hinged to it within `limits`, both with the posture module driving them.
    Ragdoll2D& SpawnRagdoll(std::string_view limits, float maxForce, Vector3 position = {}) {
        // Doubled braces are literal ones to fmt. The arm's parent 0 is the torso's index in the
        // bones list. Only the arm names a joint, so the module has one hinge to drive, and the
        // kinematic torso holds still meanwhile.
        return *Spawn<Ragdoll2D>(fmt::format(R"({{
            "Ragdoll2D": {{"bones": [{{"bone": "#Torso", "body": "#Torso", "collider": "#Torso"}},
                                     {{"bone": "#Arm", "parent": 0, "body": "#Arm", "collider": "#Arm", "joint": "#Arm"}}]}},
            "Ragdoll2DPostureModule": {{"_ragdoll": ".", "maxMuscleForce": {}}},
            "children": {{
                "Torso": {{"RigidBody2D": {{"bodyType": "Kinematic"}}, "BoxCollider2D": {{"size": [1, 2]}}}},
                "Arm": {{"position": [1, 0, 0], "RigidBody2D": {{}}, "BoxCollider2D": {{"size": [1, 0.2]}},
                         "HingeJoint2D": {{"connectedBody": "#Torso", "useLimits": true, "limits": {}}}}}}}}})",
                                             maxForce, limits),
                                 {.position = position});
    }
    void StepPhysics(int steps = 1) { Step(steps, Time::FixedDelta()); }
};

TEST_F(Ragdoll2DTest, TheMotorIsBoundByItsForceAndRestsAtTheTarget) {
    Ragdoll2DPostureModule::TargetPositionMotor motor(5);
    // Starts off zero, so that the 0 expected below proves the motor writes its result.
    float force = 1;
    motor.CalculateForce(0, 0, 1, force);
    EXPECT_EQ(force, 0);
    motor.CalculateForce(100, 0, 1, force);
    EXPECT_EQ(force, 5);
    motor.CalculateForce(-100, 0, 1, force);
    EXPECT_EQ(force, -5);
    EXPECT_EQ(Ragdoll2DPostureModule::CalculateForce(1, 1000, 2), 2 / Time::FixedDelta());
}

TEST_F(Ragdoll2DTest, PostureTurnsABoneTowardsTheMiddleOfItsLimits) {
    Ragdoll2D& atRest = SpawnRagdoll(R"({"min": 0, "max": 0})", 50);
    const Ref<RigidBody2D> arm = atRest.bones[1].body;
    StepPhysics(10);
    EXPECT_NEAR(arm->Rotation(), 0, 0.01f) << "Already in the middle: no torque.";

    Ragdoll2D& bent = SpawnRagdoll(R"({"min": -60, "max": 0})", 50, {0, 10, 0});
    StepPhysics(120);
    // The hinge's angle is the torso's rotation less the arm's, so the middle of the limits is an arm turned by 30.
    EXPECT_NEAR(bent.bones[1].body->Rotation(), 30, 3);
}

TEST_F(Ragdoll2DTest, AHingeToTheWorldCountsTheWorldAsUnturned) {
    Ragdoll2D& ragdoll = SpawnRagdoll(R"({"min": -30, "max": -30})", 50);
    ragdoll.bones[1].joint->connectedBody = nullptr;
    auto& posture = *ragdoll.GetComponent<Ragdoll2DPostureModule>();
    // Letting go of the ragdoll empties the joint list; taking it back gathers the hinge anew, now
    // with no connected body. The world counts as rotation 0, so a hinge angle of -30 means an arm
    // turned by 30.
    posture.SetRagdoll(nullptr);
    EXPECT_EQ(posture.Joints().Count(), 0);
    posture.SetRagdoll(Ref<Ragdoll2D>(ragdoll));
    ASSERT_EQ(posture.Joints().Count(), 1);
    StepPhysics(120);
    EXPECT_NEAR(ragdoll.bones[1].body->Rotation(), 30, 3);
}

TEST_F(Ragdoll2DTest, VelocityIsTheBonesMeanAndBodiesFindTheirRagdoll) {
    Ragdoll2D& ragdoll = SpawnRagdoll(R"({"min": 0, "max": 0})", 0);
    ragdoll.bones[0].body->SetBodyType(BodyType2D::Dynamic);
    ragdoll.bones[0].body->SetVelocity({2, 0});
    ragdoll.bones[1].body->SetVelocity({4, 2});
    EXPECT_EQ(ragdoll.Velocity(), Vector2(3, 1));
    // The arm is shifted, not set outright: the wanted mean less the present one is (0, 0) - (3,
    // 1), which takes it from (4, 2) to (1, 1).
    ragdoll.SetVelocity({0, 0});
    EXPECT_EQ(ragdoll.bones[1].body->Velocity(), Vector2(1, 1));

    Ref<Ragdoll2D> found;
    EXPECT_TRUE(Ragdoll2D::TryGetRagdoll(ragdoll.bones[1].body, found));
    EXPECT_EQ(found, Ref<Ragdoll2D>(ragdoll));
    const Ref<RigidBody2D> loose = Spawn<RigidBody2D>(R"({"RigidBody2D": {}})");
    EXPECT_FALSE(Ragdoll2D::TryGetRagdoll(loose, found));
    // The body is not in the bones list, so it can be found only through its place in the
    // hierarchy.
    loose->GetTransform().SetParent(ragdoll.GetTransform(), Keep::WorldPose);
    EXPECT_FALSE(Ragdoll2D::TryGetRagdoll(loose, found)) << "Remembered until a ragdoll is enabled.";
    ragdoll.SetEnabled(false);
    ragdoll.SetEnabled(true);
    EXPECT_TRUE(Ragdoll2D::TryGetRagdoll(loose, found));

    Ragdoll2D& empty = *Spawn<Ragdoll2D>(R"({"Ragdoll2D": {}})");
    // The mean over no bones is 0 / 0. Setting a velocity then has nothing to move and must simply
    // pass.
    EXPECT_TRUE(std::isnan(empty.Velocity().x));
    empty.SetVelocity({1, 1});
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup::GamePlay
