/*
 * Checks a character's action queue, the steering of its move modules, and navigation meshes baked
 * from a level's colliders. The queue tests add recording actions that share one log, step the
 * world, and compare the exact order of calls. The bake tests play a level first, then put ground
 * under its player, and step once so that the bake can happen. The mesh is then looked up through
 * static NavMesh calls, so it is visible outside the level until the level is destroyed.
 */
#include <thread>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "kits/navigation/base_navigation_character.h"
#include "kits/navigation/nav_mesh_component.h"
#include "kits/register_types.h"
#include "support/level_test.h"

namespace Korvel::Navigation {
namespace {

/// Writes down what happens to it, as "a activated", "a finished Cancelled".
class Recording final : public BaseNavigationCharacter::IAction {
public:
    void Activated(BaseNavigationCharacter&) override { log->push_back(name + " activated"); }
    bool Update(BaseNavigationCharacter&) override {
        log->push_back(name + " updated");
        // Counts down before it compares: 2 gives true and then false, so the action is updated
        // twice, and 1 ends it at its first update.
        return --updatesLeft > 0;
    }
    void Finished(BaseNavigationCharacter& character, FinishReason reason) override {
        // Indexed by the value of the reason, so the names must keep the order of FinishReason.
        static constexpr const char* reasons[] = {"Finished", "Interrupted", "Cancelled"};
        log->push_back(name + " finished " + reasons[static_cast<int>(reason)]);
        // The flag is dropped before the nested call, so if clearing came back to this action it
        // would log a second finish, which the test can see, rather than recurse without end.
        if (std::exchange(clearsWhenFinished, false)) character.ClearActions();
    }

    std::vector<std::string>* log = nullptr;
    std::string name;
    int updatesLeft = 1;
    bool clearsWhenFinished = false;
};

class NavigationKitTest : public Testing::LevelTest {
protected:
    NavigationKitTest() : LevelTest(RegisterKitTypes) {}

    Ref<BaseNavigationCharacter> Character() {
        return Spawn<BaseNavigationCharacter>(R"({"MoveModule": {}, "CharacterCapsule": {},
                                                  "BaseNavigationCharacter": {"moveModule": "."}})");
    }

    // Fills the action in after it was queued, which relies on activation waiting for a later
    // step: a new action's log is null until then. The name and count are set each time because
    // AddAction may hand back a recycled object.
    Recording& Record(BaseNavigationCharacter& character, std::string name, int updates = 1) {
        Recording& action = character.AddAction<Recording>();
        action.log = &log;
        action.name = std::move(name);
        action.updatesLeft = updates;
        return action;
    }

    /// A floor and a wall under the level player, the wall in area 2; a trigger slab stands in the gap.
    void Ground(int layer = 0) {
        // Parenting to the player puts the ground into the level, so Play has to come first.
        const Placement under{.parent = player->GetTransform()};
        // The floor's top is at y = 0, the wall's at 0.1 and the slab's at 0.2. The layer goes to
        // the floor alone.
        Spawn(
            fmt::format(R"({{"layer": {}, "position": [0, -0.5, 0], "BoxCollider": {{"size": [20, 1, 20]}}}})", layer),
            under);
        Spawn(R"({"position": [0, 0, -2], "BoxCollider": {"size": [4, 0.2, 4]}, "NavMeshArea": {"areaType": 2}})",
              under);
        Spawn(R"({"position": [6, 0, 6], "BoxCollider": {"size": [2, 0.4, 2], "isTrigger": true}})", under);
    }

    std::vector<std::string> log;
};

TEST_F(NavigationKitTest, QueuedActionsRunInTurnAndTheNextStartsInTheFrameTheLastEnds) {
    const auto character = Character();
    // A call action is over as soon as it starts, so "a" is activated within the same step but has
    // its first update in the next one.
    character->AddAction<CallAction>().Init(Unbound([&](BaseNavigationCharacter&) { log.push_back("called"); }));
    Record(*character, "a");
    Record(*character, "b", 2);
    Step();
    EXPECT_THAT(log, testing::ElementsAre("called", "a activated"));
    log.clear();
    Step();
    EXPECT_THAT(log, testing::ElementsAre("a updated", "a finished Finished", "b activated"));
    log.clear();
    Step(2);
    EXPECT_THAT(log, testing::ElementsAre("b updated", "b updated", "b finished Finished"));
    EXPECT_FALSE(character->IsDoingAction());
}

TEST_F(NavigationKitTest, ClearingInterruptsTheRunningActionAndCancelsTheRest) {
    const auto character = Character();
    Record(*character, "a", 5);
    Record(*character, "b");
    Record(*character, "c");
    Step();
    log.clear();
    // The finishes are reported inside this call; no step is needed.
    character->ClearActions();
    EXPECT_THAT(log, testing::ElementsAre("a finished Interrupted", "b finished Cancelled", "c finished Cancelled"));

    log.clear();
    Record(*character, "d");
    character->ClearActions();
    // The step proves that no start is still pending for the cleared action.
    Step();
    EXPECT_THAT(log, testing::ElementsAre("d finished Cancelled")) << "a cleared start is dropped";
}

TEST_F(NavigationKitTest, AnActionThatClearsTheQueueIsRecycledOnce) {
    const auto character = Character();
    const auto clear = Unbound([](BaseNavigationCharacter& self) { self.ClearActions(); });
    CallAction* first = &character->AddAction<CallAction>();
    first->Init(clear);
    Step();
    EXPECT_FALSE(character->IsDoingAction());
    // The two additions draw on the cache. Had the action been stored twice, both would return the
    // same address and two queue entries would share one object.
    CallAction* again = &character->AddAction<CallAction>();
    CallAction* another = &character->AddAction<CallAction>();
    EXPECT_EQ(again, first);
    EXPECT_NE(another, first) << "the cache held the action twice";

    character->ClearActions();
    int steps = 0;
    character->AddAction<CoroutineAction>().Init(Unbound([&] {
        // Clears the queue from inside the running routine, which still returns true to go on. The
        // clear has to win, so "after" is cancelled without being activated.
        if (++steps == 2) character->ClearActions();
        return true;
    }));
    Record(*character, "after");
    Step(3);
    EXPECT_THAT(log, testing::ElementsAre("after finished Cancelled"));
    CoroutineAction* routine = &character->AddAction<CoroutineAction>();
    EXPECT_NE(&character->AddAction<CoroutineAction>(), routine);
}

TEST_F(NavigationKitTest, AnActionThatClearsTheQueueAsItFinishesFinishesOnceAndIsRecycledOnce) {
    const auto character = Character();
    Recording& first = Record(*character, "a");
    first.clearsWhenFinished = true;
    Record(*character, "b");
    // The first step activates "a"; the second updates it, finishes it, and from within that
    // finish cancels "b".
    Step(2);
    EXPECT_THAT(log, testing::ElementsAre("a activated", "a updated", "a finished Finished", "b finished Cancelled"));
    EXPECT_FALSE(character->IsDoingAction());
    Recording* again = &character->AddAction<Recording>();
    Recording* another = &character->AddAction<Recording>();
    // Both recordings are in the cache by now, and the order they come out in is left open.
    EXPECT_TRUE(again == &first || another == &first);
    EXPECT_NE(again, another) << "the cache held the action twice";
}

TEST_F(NavigationKitTest, AWaitRunsUntilItsHandleStopsItAndAStaleHandleCannotStopTheNextUse) {
    const auto character = Character();
    const WaitAction::Handle handle = character->AddAction<WaitAction>().InitWithHandle();
    Step(3);
    EXPECT_TRUE(handle.IsRunning());
    // Stop reports whether it found its wait running; the action leaves the queue in the following
    // step.
    EXPECT_TRUE(handle.Stop());
    Step();
    EXPECT_FALSE(character->IsDoingAction());
    EXPECT_FALSE(handle.IsRunning());

    // This wait may reuse the object of the first, so the old handle has to tell one use from the
    // next.
    const WaitAction::Handle next = character->AddAction<WaitAction>().InitWithHandle();
    Step();
    EXPECT_TRUE(next.IsRunning());
    EXPECT_FALSE(handle.Stop());
    Step();
    EXPECT_TRUE(next.IsRunning());
}

TEST_F(NavigationKitTest, SimpleNavigationSlowsForTurnsAndNeverOvershoots) {
    const auto character = Character();
    AMoveModule& module = *character->moveModule;
    struct Case {
        Vector3 target;
        Vector2 input;
        bool moves;
    };
    // The expected input is turn in x and forward in y. A distance of 0.1 is within 0.2 and gives
    // nothing. At 0.25 the input is 0.25 / (8 * 0.05) = 0.625, just enough to arrive in one step,
    // and at 2 the same ratio is held to 1. Targets to the side or behind get a full turn and no
    // forward input.
    for (const Case& test :
         {Case{{0, 0, 0.1f}, {0, 0}, false}, Case{{0, 0, 0.25f}, {0, 0.625f}, true}, Case{{0, 0, 2}, {0, 1}, true},
          Case{{2, 0, 0}, {1, 0}, true}, Case{{-1, 0, -1}, {-1, 0}, true}}) {
        bool moves = false;
        const Vector2 input = module.CalculateSimpleNavigateInput(test.target, 0.2f, 8, 0.05f, moves);
        EXPECT_EQ(moves, test.moves);
        EXPECT_NEAR(input.x, test.input.x, 1e-5f);
        EXPECT_NEAR(input.y, test.input.y, 1e-5f);
    }
}

TEST_F(NavigationKitTest, TheMoveModuleWalksToItsTargetAndHoldsIt) {
    Spawn(R"({"position": [0, -0.5, 0], "BoxCollider": {"size": [20, 1, 20]}})");
    const auto character = Character();
    character->GetTransform().SetPosition({0, 1, 0});
    auto& move = character->AddAction<MoveAction>();
    move.Init({0, 0, 3}, character->GetTransform().Parent());
    RunFor(2);
    EXPECT_NEAR(character->GetTransform().Position().z, 3, 0.25f);
    EXPECT_TRUE(character->IsDoingAction()) << "a move on this module keeps holding its target";

    // Put back at the start with no new action: the one still running has to walk there again.
    character->GetTransform().SetPosition({0, 1, 0});
    RunFor(2);
    EXPECT_NEAR(character->GetTransform().Position().z, 3, 0.25f);
    character->moveModule->StopNavigating();
    Step();
    EXPECT_FALSE(character->IsDoingAction());
}

TEST_F(NavigationKitTest, SetDirectionTurnsAtFullInputUntilFacingTheDirection) {
    const auto character = Character();
    character->AddAction<SetDirection>().Init({0, 0, -1});
    Step();
    EXPECT_EQ(character->moveModule->Input.x, -1.0f);
    ASSERT_TRUE(RunUntil([&] { return !character->IsDoingAction(); }, 2));
    // A dot product of 0.995 is about 5.7 degrees off the direction.
    EXPECT_GT(Vector3::Dot(character->GetTransform().Forward(), {0, 0, -1}), 0.995f);
    EXPECT_EQ(character->moveModule->Input, Vector2());
}

TEST_F(NavigationKitTest, TheNavMeshIsBakedATickAfterTheStartAndGoesWithTheLevel) {
    Play(R"({"nav": {"type": "NavMeshComponent"}})");
    Ground();
    auto& nav = Placed<NavMeshComponentData>();
    EXPECT_FALSE(nav.IsRegistered());
    Step();
    ASSERT_TRUE(nav.IsRegistered());
    EXPECT_GT(nav.BakedData()->PolygonCount(2), 0);
    EXPECT_EQ(NavMesh::SamplePosition({0, 0.1f, -2}, 0.3f)->area, 2);
    // The slab's top is at 0.2, so a sample lower than that lies on the floor beneath it.
    EXPECT_LT(NavMesh::SamplePosition({6, 0.4f, 6}, 1)->position.y, 0.2f) << "the trigger isn't walkable";
    const Bounds bounds = nav.BakedData()->SourceBounds();
    // The floor is 20 wide, and the bounds are 0.1 wider in all.
    EXPECT_NEAR(bounds.Size().x, 20.1f, 1e-4f);
    EXPECT_TRUE(bounds.Contains({}));

    player->DestroyLevel();
    EXPECT_EQ(NavMesh::RegisteredCount(), 0);
}

TEST_F(NavigationKitTest, OnlyTheChosenLayersAreBaked) {
    // The mask has one bit per layer, so 2 is bit 1 and picks layer 1. The floor is put there,
    // while the wall stays outside the mask and leaves area 2 empty.
    Play(R"({"nav": {"type": "NavMeshComponent", "objectLayerMask": 2}})");
    Ground(1);
    Step();
    const auto& data = *Placed<NavMeshComponentData>().BakedData();
    EXPECT_GT(data.PolygonCount(0), 0);
    EXPECT_EQ(data.PolygonCount(2), 0);
}

/// Bakes on a thread of their own.
using NavigationKitThreadedTest = NavigationKitTest;

// The alias gives this test a suite name of its own on the same fixture, so that it can be
// filtered apart from the others.
TEST_F(NavigationKitThreadedTest, ABackgroundBakeIsRegisteredWhenDoneAndDroppedOnceItsLevelHasEnded) {
    for (const bool endEarly : {false, true}) {
        SCOPED_TRACE(endEarly);
        Play(R"({"nav": {"type": "NavMeshComponent", "isAsync": true}})");
        Ground();
        Step();
        auto& nav = Placed<NavMeshComponentData>();
        // This shared copy keeps the data alive after the level is gone, so the loop can still see
        // the bake end.
        const std::shared_ptr<NavMeshData> data = nav.BakedData();
        if (endEarly) player->DestroyLevel();
        // Polls for at least ten seconds before giving up. The steps have zero length, so frames
        // run but game time stands still.
        for (int tries = 0; data->IsEmpty() && tries < 10000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step(1, 0);
        }
        // One more frame after the data has filled, in which the finished bake is registered or
        // dropped.
        Step(1, 0);
        EXPECT_EQ(NavMesh::RegisteredCount(), endEarly ? 0 : 1);
        if (!endEarly) player->DestroyLevel();
        Step();
    }
}

TEST_F(NavigationKitTest, TheNavMeshModuleCountsAsNavigatingForAStepAndAHalf) {
    Play(R"({"nav": {"type": "NavMeshComponent"}})");
    Ground();
    Step();
    const auto module = Spawn<NavMeshMoveModule>(R"({"NavMeshAgent": {}, "NavMeshMoveModule": {}})");
    EXPECT_FALSE(module->IsNavigating());
    ASSERT_TRUE(module->Navigate({0, 0, 3}));
    module->StopNavigating();
    EXPECT_TRUE(module->IsNavigating()) << "no path, but the grace holds";
    // The grace is 1.5 fixed steps long, so it outlasts the first step and has run out after the
    // second.
    Step(1, Time::FixedDelta());
    EXPECT_TRUE(module->IsNavigating());
    Step(1, Time::FixedDelta());
    EXPECT_FALSE(module->IsNavigating());
    // The floor reaches 10 units from the origin, so this target is off the mesh.
    EXPECT_FALSE(module->Navigate({90, 0, 90}));

    module->Input = {0, 1};
    Step(1, Time::FixedDelta());
    EXPECT_NEAR(module->CurrentVelocity().z, 3.5f, 1e-4f);
}

}  // namespace
}  // namespace Korvel::Navigation
