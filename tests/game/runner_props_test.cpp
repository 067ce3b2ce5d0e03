/*
 * Sends a runner along the road into a prop and measures its height or the distance it covers. The
 * ramp and the belt are prefabs with trigger boxes, placed by a spawner, and RunTowards sets the
 * runner going before the test starts to count time.
 */
#include "engine/physics/finite.h"
#include "game/runner/props/conveyor_belt.h"
#include "game/runner/props/runner_ramp.h"
#include "game/runner_test.h"

namespace Korvel::Runner {
namespace {

class RunnerPropsTest : public Testing::RunnerTest {
protected:
    RunnerPropsTest() {
        // The height curve is a tent: nothing at either end, its peak halfway along.
        Assets().AddText("ramp", R"({"BoxCollider": {"isTrigger": true, "size": [6, 2, 1]},
            "RunnerRamp": {"trigger": ".", "configuration": {"heightByDistance": [[0, 0], [0.5, 1], [1, 0]]}}})");
        Assets().AddText("belt", R"({"BoxCollider": {"isTrigger": true, "size": [6, 2, 4]}, "ConveyorBelt": {}})");
    }

    /// A runner running from the road's start, with `prop` placed at `z`.
    RunnerController& RunTowards(std::string_view prop, float z) {
        RunnerController& runner = PlayRunner(R"(["road", 0, 0])", 0,
                                              fmt::format(R"("prop": {{"type": "PrefabSpawnerComponent", "res": "{}",
                                                                       "position": [0, 0, {}]}})",
                                                          prop, z));
        runner.input.MoveInput = {0, 1};
        return runner;
    }

    float Travelled(const RunnerController& runner, float seconds) {
        const float start = runner.AnchorPose().position.z;
        RunFor(seconds);
        return runner.AnchorPose().position.z - start;
    }
};

TEST_F(RunnerPropsTest, ARampCarriesTheRunnerOverItsCurveAtItsTopSpeed) {
    const RunnerController& runner = RunTowards("ramp", 3);
    float highest = 0;
    float airborne = 0;
    bool paused = false;
    // After the landing the wait times out and ends the loop; the limit on airborne time ends it
    // for a runner that never comes down.
    while (RunUntil([&] { return runner.GetTransform().Position().y > 0.1f; }, 3) && airborne < 3) {
        highest = std::max(highest, runner.GetTransform().Position().y);
        airborne += FrameTime;
        Step();
        // True on the first pass alone, so the pause is tried once, just after take-off.
        if (!std::exchange(paused, true)) {
            // A paused frame neither advances the jump nor breaks it.
            const float height = runner.GetTransform().Position().y;
            Step(3, 0);
            EXPECT_FLOAT_EQ(runner.GetTransform().Position().y, height);
        }
    }
    EXPECT_TRUE(paused);
    // That makes 0.83 seconds; at the runner's own 5 a second the same curve would take 2.
    EXPECT_NEAR(highest, 4, 0.2f);
    // 10 units of curve at 12 a second, whatever the runner's own speed.
    EXPECT_NEAR(airborne, 10.0f / 12, 0.1f);
    EXPECT_TRUE(IsFinite(runner.GetTransform().Position()));
}

TEST_F(RunnerPropsTest, ABeltSlowsTheRunnerOnlyWhileItIsOnIt) {
    const RunnerController& runner = RunTowards("belt", 10);
    // The belt is 4 long around z 10, so it spans 8 to 12. At 5 a second the runner is still well
    // before it here.
    EXPECT_NEAR(Travelled(runner, 0.4f), 2, 0.1f);
    RunFor(1.6f);
    // Two seconds in, the runner is near z 9 and moves at half speed: 1 unit in 0.4 seconds
    // instead of 2.
    EXPECT_NEAR(Travelled(runner, 0.4f), 1, 0.1f);
    RunFor(2);
    EXPECT_NEAR(Travelled(runner, 0.4f), 2, 0.1f);
}

}  // namespace
}  // namespace Korvel::Runner
