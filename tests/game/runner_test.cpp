/*
 * Checks the runner controller on a straight road: where it stands at the start, how it runs and
 * steers, and how modifiers change its pose. Tests set the input or add modifiers, let frames
 * pass, then compare the anchor, which follows the road, with the transform, which also carries
 * the side offset. The scripted modifier logs each call, so the tests can tell when the controller
 * ran it.
 */
#include "game/runner_test.h"

namespace Korvel::Runner {
namespace {

using Testing::IsNear;
using Testing::IsWithin;

/// Does what a test tells it, and remembers when it ran.
class ScriptedModifier final : public IRunnerModifier {
public:
    // The returned flag decides whether the modifier stays: after false the controller drops it
    // and it can be added again.
    bool Modify(float modifierTime, MoveData& data, Pose& pose, RunnerController&) override {
        times.push_back(modifierTime);
        if (lift) {
            pose.position.y += lift;
            // Without this, gravity takes the runner back down within the same frame.
            if (weightless) data.gravityMode = GravityMode::None;
        }
        return keep;
    }

    std::vector<float> times;
    float lift = 0;
    bool weightless = false;
    bool keep = true;
};

class RunnerControllerTest : public Testing::RunnerTest {};

TEST_F(RunnerControllerTest, StandsAtItsRoadPlaceWithTheAnchorSetBeforeAnyFrame) {
    const RunnerController& runner = PlayRunner(R"(["road", 1, 0.5])", 1);
    // Halfway along piece 1, with pieces 10 long: 10 + 5 = 15. The anchor stays on the middle of
    // the road while the runner stands 1 beside it.
    EXPECT_THAT(runner.AnchorPose().position, IsNear(Vector3(0, 0, 15)));
    EXPECT_THAT(runner.GetTransform().Position(), IsNear(Vector3(1, 0, 15)));
    EXPECT_THAT(runner.GetTransform().Forward(), IsNear(Vector3::Forward()));
    EXPECT_FLOAT_EQ(runner.SideOffset(), 1);
    EXPECT_TRUE(runner.IsRunning());
    EXPECT_EQ(runner.GetSceneObject().Tag(), RunnerController::c_tag);
}

TEST_F(RunnerControllerTest, RunsAtItsSpeedAndSteersUpToItsLimit) {
    RunnerController& runner = PlayRunner();
    runner.input.MoveInput = {1, 1};
    RunFor(1);
    EXPECT_NEAR(runner.AnchorPose().position.z, 5, 0.2f);
    // A full second of steering ends at exactly 3, the side limit.
    EXPECT_FLOAT_EQ(runner.SideOffset(), 3);
    EXPECT_THAT(runner.GetTransform().Position(), IsWithin(Vector3(3, 0, 5), 0.2f));
    EXPECT_TRUE(runner.OnGround());

    // Without input it stands, and the anchor stays with it.
    runner.input.MoveInput = {};
    const Vector3 stop = runner.GetTransform().Position();
    RunFor(0.5f);
    EXPECT_THAT(runner.GetTransform().Position(), IsWithin(stop, 0.01f));
}

TEST_F(RunnerControllerTest, ALiftHoldsOnlyWhereGravityIsOff) {
    for (const bool weightless : {true, false}) {
        RunnerController& runner = PlayRunner();
        const auto lift = std::make_shared<ScriptedModifier>();
        lift->lift = 2;
        lift->weightless = weightless;
        ASSERT_TRUE(runner.AddModifier(lift));
        Step();
        lift->lift = 0;
        // One frame after a lift of 2 the runner is still at 2 without gravity, and back on the
        // floor with it.
        EXPECT_NEAR(runner.GetTransform().Position().y, weightless ? 2 : 0, 0.05f) << weightless;
    }
}

TEST_F(RunnerControllerTest, ModifiersRunInOrderAndLeaveWhenTheyAreDone) {
    RunnerController& runner = PlayRunner();
    const auto once = std::make_shared<ScriptedModifier>();
    const auto always = std::make_shared<ScriptedModifier>();
    once->keep = false;
    EXPECT_TRUE(runner.AddModifier(once));
    EXPECT_TRUE(runner.AddModifier(always));
    // A modifier that is still on the runner is refused a second time.
    EXPECT_FALSE(runner.AddModifier(always));

    Step(2);
    EXPECT_EQ(once->times.size(), 1u);
    EXPECT_EQ(always->times.size(), 2u);
    // It left after its single run, so adding it again succeeds.
    EXPECT_TRUE(runner.AddModifier(once));

    // A disabled runner freezes, and its modifiers with it; their time goes on.
    runner.input.MoveInput = {0, 1};
    runner.SetEnabled(false);
    const Vector3 frozen = runner.GetTransform().Position();
    RunFor(0.5f);
    EXPECT_EQ(always->times.size(), 2u);
    EXPECT_EQ(runner.GetTransform().Position(), frozen);
    runner.SetEnabled(true);
    Step();
    // The last recorded time spans the half second the runner was disabled, although no call was
    // made during it.
    EXPECT_GT(always->times.back(), 0.5f);
}

TEST_F(RunnerControllerTest, AnUprightRunnerMeasuresItsStepsOnTheLevel) {
    // A step of no length has no direction, and must give 0 rather than a broken number.
    EXPECT_EQ(MoveModule::GetRootModeStep(Vector3::Zero(), Vector3::Forward()), 0);
    // On a 45 degree slope, 1 unit on the level is 1.414 units along the slope.
    EXPECT_FLOAT_EQ(MoveModule::GetRootModeStep({0, 0, 1}, Vector3(0, 1, 1).Normalized()), std::sqrt(2.0f));

    // Takes the place of the fixture's runner under the same name, so it has to come before
    // PlayRunner, which spawns that asset.
    Assets().AddText("runner", R"({"CharacterCapsule": {"center": [0, 1, 0]},
        "RunnerController": {"moveModule": {"controller": ".", "upOffsetMode": "AllignToRoadRoot"}}})");
    RunnerController& runner = PlayRunner();
    RunFor(0.2f);
    EXPECT_THAT(runner.GetTransform().Position(), IsWithin(Vector3::Zero(), 0.05f));
    runner.input.MoveInput = {0, 1};
    RunFor(1);
    EXPECT_NEAR(runner.AnchorPose().position.z, 5, 0.2f);
}

}  // namespace
}  // namespace Korvel::Runner
