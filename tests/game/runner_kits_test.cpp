/*
 * Plays the basic runner game, a walk between poses and an object stack, the last spawned without
 * a level. The game test measures how far the anchor moves with and without a finger on the
 * screen. The walk moves a spawned box through its connection, and the stack is asked for slot
 * positions or given bodies to fly in.
 */
#include "engine/core/screen.h"
#include "engine/physics3d/rigid_body.h"
#include "game/runner/basic/game_component_basic_runner.h"
#include "game/runner/basic/object_stack.h"
#include "game/runner/basic/pose_to_pose_3d_component.h"
#include "game/runner_test.h"
#include "support/finger.h"

namespace Korvel::Runner {
namespace {

using Testing::IsNear;
using Testing::IsWithin;

class RunnerKitsTest : public Testing::RunnerTest {
protected:
    RunnerKitsTest() {
        // A fixed size keeps the finger's press at (225, 400) in the middle of the screen.
        Screen::Resize(450, 800);
        Assets().AddText("swipe", R"({"Canvas": {}, "Raycaster": {}, "CanvasGroup": {}, "NonDrawingGraphic": {},
                                      "SwipeNavigationControl": {"group": "."}})");
    }

    RunnerController& PlayBasicGame(bool runAsPressed) {
        RunnerController& runner =
            PlayRunner(R"(["road", 0, 0])", 0,
                       fmt::format(R"("game": {{"type": "GameComponentBasicRunner", "controlPrefab": "swipe",
                                               "runAsPressed": {}, "connections": "0 -> runner.0"}})",
                                   runAsPressed));
        Step(2);
        return runner;
    }
};

TEST_F(RunnerKitsTest, TheBasicGameRunsOnOrOnlyWhileAFingerIsDown) {
    for (const bool runAsPressed : {false, true}) {
        const RunnerController& runner = PlayBasicGame(runAsPressed);
        const auto game = BasicRunner::GameComponentBasicRunner::GetForPlayer(*player);
        ASSERT_TRUE(game && game->Controls() && game->RunningMode());
        RunFor(1);
        // One second without a finger covers 5 units, or none when running needs a press.
        EXPECT_NEAR(runner.AnchorPose().position.z, runAsPressed ? 0 : 5, 0.3f) << runAsPressed;

        Testing::Finger finger;
        finger.Press({225, 400});
        const float pressed = runner.AnchorPose().position.z;
        RunFor(0.5f);
        EXPECT_NEAR(runner.AnchorPose().position.z - pressed, 2.5f, 0.2f) << runAsPressed;
        // The second round expects a standing runner at first, so the finger has to be up before
        // it begins.
        finger.Release();
    }
}

TEST_F(RunnerKitsTest, AWalkThatDoesNotLoopStopsAtItsLastPoseUntilResumed) {
    Play(R"({"walk": {"type": "PoseToPose3DComponent", "poses": [{"position": [0, 0, 1]}, {"position": [2, 0, 1]}],
                      "waitForLevelStart": false, "connections": "0 -> box.0"},
             "box": {"type": "PrefabSpawnerComponent", "res": {}, "position": [0, 5, 0]}})");
    const Transform& box = *Placed<Core::Components::PrefabSpawnerData>().Instance();
    RunFor(1);
    // The poses are offsets from the box's own place: (0, 5, 0) plus the last pose (2, 0, 1) gives
    // (2, 5, 1).
    EXPECT_THAT(box.Position(), IsNear(Vector3(2, 5, 1)));

    // Back to the first pose only when told.
    auto& walk = Placed<Sindrow::PoseToPose3DData>();
    RunFor(1);
    EXPECT_THAT(box.Position(), IsNear(Vector3(2, 5, 1)));
    Send(walk, Sindrow::PoseToPose3DData::Resume);
    RunFor(0.2f);
    // Halfway from x 0 to x 2, so the walk did start over from its first pose; the pause below
    // then holds it there.
    EXPECT_THAT(box.Position(), IsWithin(Vector3(1, 5, 1), 0.05f));
    Send(walk, Sindrow::PoseToPose3DData::Pause);
    RunFor(0.5f);
    EXPECT_THAT(box.Position(), IsWithin(Vector3(1, 5, 1), 0.05f));
}

TEST_F(RunnerKitsTest, AStackPacksItsItemsInStaggeredRows) {
    auto stack = Spawn<Oskavel::ObjectStack>(R"({"ObjectStack": {"itemSpace": 1, "rowCount": 2}})");
    EXPECT_THAT(stack->GetPosition(0), IsNear(Vector3(0, 0, 0)));
    EXPECT_THAT(stack->GetPosition(1), IsNear(Vector3(0, 1, 0)));
    // With two to a row, item 2 opens the second row, half a space up and 0.866 (half the root of
    // 3) along z, so that neighbours stay 1 apart.
    EXPECT_THAT(stack->GetPosition(2), IsNear(Vector3(0, 0.5f, 0.866f)));
    EXPECT_THAT(stack->GetPosition(3), IsNear(Vector3(0, 1.5f, 0.866f)));
    stack->rowCount = 0;
    // A row count of zero gives a single column, so item 3 sits 3 spaces up.
    EXPECT_THAT(stack->GetPosition(3), IsNear(Vector3(0, 3, 0)));
    stack->rowCount = -1;
    // A negative count lays rows the other way: item 3 is three rows back, 3 * 0.866 = 2.598.
    EXPECT_THAT(stack->GetPosition(3), IsNear(Vector3(0, 0, -2.598f)));
}

TEST_F(RunnerKitsTest, AStackFliesBodiesInAndCanBeEmptiedMidFlight) {
    auto stack = Spawn<Oskavel::ObjectStack>(
        R"({"position": [0, 0, 10], "ObjectStack": {"itemSpace": 1, "rowCount": 2, "collectAnimTime": 0.5}})");
    std::vector<Ref<RigidBody>> bodies;
    for (int i = 0; i < 3; ++i) bodies.push_back(Spawn<RigidBody>(R"({"RigidBody": {}, "SphereCollider": {}})"));
    stack->AddObject(*bodies[0]);
    stack->AddObject(*bodies[1]);
    // Longer than the 0.5 second flight, so both bodies have landed and the stack has switched
    // itself off.
    RunFor(0.6f);
    EXPECT_THAT(bodies[1]->Position(), IsWithin(Vector3(0, 1, 10), 0.01f));
    EXPECT_TRUE(bodies[1]->GetTransform().IsUnder(stack->GetTransform()));
    EXPECT_EQ(stack->CollectedCount(), 1);
    EXPECT_FALSE(stack->Enabled());

    stack->AddObject(*bodies[2]);
    RunFor(0.1f);
    stack->Clear();
    RunFor(0.5f);
    EXPECT_EQ(stack->ItemCount(), 0);
    // The third slot is (0, 0.5, 0.866) from the stack at z 10. Cleared 0.1 seconds into the
    // flight, the body must not arrive there.
    EXPECT_GT(Vector3::Distance(bodies[2]->Position(), Vector3(0, 0.5f, 10.866f)), 0.1f);
}

}  // namespace
}  // namespace Korvel::Runner
