/*
 * Builds fixed, hinge, slider and spring joints between spawned boxes and checks the physics
 * joints that result. A joint component finds its bodies through its connections: output 0 leads
 * to the body that carries the joint, output 1 to an optional second one. The joint does not exist
 * until the level has run, so tests call PlayJoint(), advance time and only then use Built().
 * Loops that play several levels destroy the player's object after each round, so that lookups
 * find the new joint.
 */
#include "components/joints/fixed_joint_component.h"
#include "components/joints/hinge_joint_component.h"
#include "components/joints/slider_joint_component.h"
#include "components/joints/spring_joint_component.h"
#include "components/register_types.h"
#include "components/spawners/prefab_spawner_component.h"
#include "support/level_test.h"

namespace Korvel::Core::Components {
namespace {

class JointTest : public Testing::LevelTest {
protected:
    JointTest() : LevelTest(RegisterComponentTypes) {
        // Without gravity the boxes stay where they are placed, so anchors can be compared exactly
        // and only a joint can move them.
        Assets().AddText("floating", R"({"RigidBody2D": {"gravityScale": 0}, "BoxCollider2D": {}})");
    }

    /// Plays `joint` between a box at (2, 0) wired to output 0 and, if `connected`, a box at (2, 4) on output 1.
    void PlayJoint(std::string_view joint, bool connected = true) {
        // The second box is spawned even when it is not wired, so a joint without a connection has
        // to ignore it.
        const std::string wiring = connected ? R"(["0 -> a.4", "1 -> b.4"])" : R"("0 -> a.4")";
        Play(fmt::format(R"({{"a": {{"type": "PrefabSpawnerComponent", "res": "floating", "position": [2, 0, 0]}},
                             "b": {{"type": "PrefabSpawnerComponent", "res": "floating", "position": [2, 4, 0]}},
                             "joint": {{"position": [3, 1, 0], "connections": {}, {}}}}})",
                         wiring, joint));
    }
    // Call it only after the joint has been built, as it dereferences the joint. A joint of
    // another type makes the reference cast throw, which fails the test.
    template <class T>
    T& Built() const {
        return dynamic_cast<T&>(*Placed<JointComponentData>().Joint());
    }
    // Spawners are numbered in the order they are placed: 0 is the box at (2, 0), 1 the box at (2,
    // 4).
    Ref<RigidBody2D> BodyOf(std::size_t spawner) const {
        return Placed<PrefabSpawnerData>(spawner).Instance()->GetComponent<RigidBody2D>();
    }
};

TEST_F(JointTest, JointsAreBuiltAtTheFirstStepOnTheirFirstBodyAndAnchoredWhereTheyStand) {
    PlayJoint(R"("type": "FixedJointComponent", "enableCollision": true)");
    EXPECT_FALSE(Placed<JointComponentData>().Joint());
    RunFor(0.05f);
    const auto& fixed = Built<FixedJoint2D>();
    EXPECT_EQ(&fixed.GetSceneObject(), &BodyOf(0)->GetSceneObject());
    EXPECT_EQ(fixed.connectedBody, BodyOf(1));
    // Anchors are the joint's position (3, 1) relative to each body: minus (2, 0) gives (1, 1),
    // and minus (2, 4) gives (1, -3). The automatic anchor must be off, or physics would replace
    // the second one.
    EXPECT_EQ(fixed.anchor, Vector2(1, 1));
    EXPECT_FALSE(fixed.autoConnectedAnchor);
    EXPECT_EQ(fixed.connectedAnchor, Vector2(1, -3));
    EXPECT_TRUE(fixed.collideConnected);
}

TEST_F(JointTest, AHingeWithoutASecondBodyTurnsAboutTheWorldDrivenByItsMotor) {
    PlayJoint(R"("type": "HingeJointComponent", "useMotor": true, "motorSpeed": 90, "maxMotorTorque": 1000)", false);
    RunFor(0.5f);
    const auto& hinge = Built<HingeJoint2D>();
    EXPECT_FALSE(hinge.connectedBody);
    EXPECT_TRUE(hinge.useMotor);
    EXPECT_EQ(hinge.motor.maxForce, 1000);
    // The box turns about (3, 1), so its centre leaves (2, 0).
    EXPECT_GT(std::abs(BodyOf(0)->Rotation()), 10);
    // The starting offset from the pivot is (1, 1), so the radius is the square root of 2 and has
    // to stay so while the box turns.
    EXPECT_NEAR(Vector2::Distance(BodyOf(0)->Position(), Vector2(3, 1)), std::sqrt(2.0f), 0.05f);
}

TEST_F(JointTest, MotorInputsChangeOneValueAndRewriteTheRest) {
    PlayJoint(R"("type": "HingeJointComponent", "useMotor": true, "motorSpeed": 30, "maxMotorTorque": 40)");
    auto& data = Placed<HingeJointData>();
    EXPECT_EQ(Send(data, HingeJointData::Input::MotorSpeed, 5.0f), Value());  // nothing to drive yet
    RunFor(0.05f);
    const auto& hinge = Built<HingeJoint2D>();
    struct Case {
        int input;
        float value, speed, torque;
    } cases[] = {{10, 60, 60, 40}, {11, 80, 60, 80}, {3, 1, 60, 80}};
    // The joint is kept between cases, so values carry over: speed 60 leaves the torque at 40,
    // torque 80 leaves the speed at 60, and input 3 keeps both.
    for (const Case& each : cases) {
        Send(data, each.input, each.value);
        EXPECT_EQ(hinge.motor.speed, each.speed) << each.input;
        EXPECT_EQ(hinge.motor.maxForce, each.torque) << each.input;
    }
}

TEST_F(JointTest, ASliderLimitsOnlyAPositiveRange) {
    struct Case {
        // A range counts only if min is below max; an equal or reversed pair leaves limits off and
        // the joint's own limits at 0.
        float min, max;
        bool limited;
    } cases[] = {{-1, 2, true}, {1, 1, false}, {2, -1, false}};
    for (const Case& each : cases) {
        PlayJoint(fmt::format(R"("type": "SliderJointComponent", "angle": 90, "minLimit": {}, "maxLimit": {},
                                 "useMotor": true, "motorSpeed": 2, "motorForce": 7)",
                              each.min, each.max));
        RunFor(0.05f);
        const auto& slider = Built<SliderJoint2D>();
        EXPECT_EQ(slider.useLimits, each.limited) << each.min;
        EXPECT_EQ(slider.limits.max, each.limited ? each.max : 0) << each.min;
        EXPECT_EQ(slider.angle, 90);
        EXPECT_EQ(slider.connectedAnchor, Vector2(1, -3));
        EXPECT_EQ(slider.motor.maxForce, 7);
        // The strength input reaches the joint already built, replacing the 7 it was created with.
        Send(Placed<SliderJointData>(), SliderJointData::Input::MotorStrength, 9.0f);
        EXPECT_EQ(slider.motor.maxForce, 9);
        DestroyImmediately(&player->GetSceneObject());
    }
}

TEST_F(JointTest, ASpringGetsABreakForceOnlyWhenOneIsGiven) {
    // The second fragment starts with a comma because it is appended to other JSON members. With
    // the empty one the break force stays infinite and the joint never breaks.
    for (const std::string breakForce : {"", R"(, "breakForce": 12)"}) {
        PlayJoint(R"("type": "SpringJointComponent", "dampingRatio": 0.5)" + breakForce);
        RunFor(0.05f);
        const auto& spring = Built<SpringJoint2D>();
        EXPECT_EQ(spring.frequency, 5);
        EXPECT_EQ(spring.dampingRatio, 0.5f);
        EXPECT_EQ(spring.connectedBody, BodyOf(1));
        EXPECT_EQ(spring.breakForce, breakForce.empty() ? Math::Infinity : 12);
        DestroyImmediately(&player->GetSceneObject());
    }
}

TEST_F(JointTest, AJointWithoutABodyToCarryItIsAnError) {
    Play(R"({"joint": {"type": "HingeJointComponent", "connections": "0 -> probe.0"}, "probe": {"type": "Probe"}})");
    RunFor(0.05f);
    // The probe on output 0 supplies no rigid body, so one error is logged and no joint is made.
    // Taking the errors also checks that there is no second one.
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("2D rigid body on its output 0")));
    EXPECT_FALSE(Placed<JointComponentData>().Joint());
}

}  // namespace
}  // namespace Korvel::Core::Components
