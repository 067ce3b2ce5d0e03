/*
 * Plays levels with a road camera or a runner camera wired to the runner, and reads the result
 * from a plain camera spawned beside them. Each test moves the target or the view by hand, lets
 * frames pass and compares positions.
 */
#include "engine/render/camera.h"
#include "game/runner/cameras/road_camera_component.h"
#include "game/runner/cameras/runner_camera_component.h"
#include "game/runner_test.h"

namespace Korvel::Runner {
namespace {

using Testing::IsNear;
using Testing::IsWithin;

class RunnerCameraTest : public Testing::RunnerTest {
protected:
    Vector3 View() const { return view->GetTransform().Position(); }

    Ref<Camera> view = Spawn<Camera>(R"({"Camera": {}})");
};

TEST_F(RunnerCameraTest, ARoadCameraFollowsAShareOfTheRunnersOffsetsOrAFixedPose) {
    PlayRunner(R"(["road", 0, 0])", 2, R"("eye": {"type": "RoadCameraComponent", "activateOnStart": true,
        "connections": "0 -> runner.0", "data": {"offset": {"position": [0, 5, -10]}}})");
    Step(2);
    // The runner stands 2 to the side and the view moves 0.6, a share of 0.3.
    EXPECT_THAT(View(), IsWithin(Vector3(0.6f, 5, -10), 0.01f));

    auto& eye = Placed<RoadCameraData>();
    eye.SetTarget(Pose{{0, 0, 50}, {}});
    eye.TeleportToTarget();
    // The target's z of 50 and the offset's -10 put the view at 40.
    EXPECT_THAT(View(), IsNear(Vector3(0, 5, 40)));
    RunFor(0.5f);
    EXPECT_THAT(View(), IsNear(Vector3(0, 5, 40)));

    // Taking over, it glides on from where the view is.
    Send(eye, RoadCameraData::SwitchOff);
    // Starting 10 short of the pose at z 40, one frame must land strictly between the two.
    view->GetTransform().SetPosition({0, 5, 30});
    Send(eye, RoadCameraData::SwitchOn);
    Step();
    EXPECT_GT(View().z, 30);
    EXPECT_LT(View().z, 40);
}

TEST_F(RunnerCameraTest, ARunnerCameraWaitsForTheRunnerAndKeepsItsPlacedOffset) {
    RunnerController& runner = PlayRunner(R"(["road", 0, 0])", 0, R"("eye": {"type": "RunnerCameraComponent",
        "position": [0, 4, -8], "connections": "0 -> runner.0"})");
    runner.SetEnabled(false);
    view->GetTransform().SetPosition({7, 7, 7});
    RunFor(0.5f);
    // While the runner is disabled, the view keeps the place it was given by hand.
    EXPECT_THAT(View(), IsNear(Vector3(7, 7, 7)));

    runner.SetEnabled(true);
    Step();
    EXPECT_THAT(View(), IsNear(Vector3(0, 4, -8)));
    runner.input.MoveInput = {0, 1};
    RunFor(1);
    EXPECT_THAT(View(), IsWithin(runner.AnchorPose().position + Vector3(0, 4, -8), 0.2f));

    // A paused frame leaves it where it is.
    const Vector3 before = View();
    Step(1, 0);
    EXPECT_EQ(View(), before);
}

}  // namespace
}  // namespace Korvel::Runner
