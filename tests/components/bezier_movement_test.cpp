/*
 * Plays small levels in which a mover carries a kinematic body along a path, and checks its speed,
 * its turns at the ends and its inputs. The body reaches the mover through the level's wiring, not
 * its settings, so a level has to run briefly before there is anything to move. Tests then send
 * inputs, let game time pass and read the state back from the mover, while a probe records which
 * end outputs fired.
 */
#include "components/movement/bezier_movement_component.h"
#include "components/movement/bezier_movement_debug_panel.h"
#include "components/register_types.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "support/level_test.h"
#include "support/near.h"

namespace Korvel::HyperCasualSetup {
namespace {

using ::testing::ElementsAre;
using Testing::IsNear;
using Testing::Probe;
using Data = BezierMovementComponentData;

// The control points sit at thirds of the way, which makes x grow evenly along the curve: a
// quarter of the parameter is x = 2.5. Distances can therefore be worked out as speed times time
// over a length of 10.
constexpr std::string_view Straight =
    R"({"points": [{"position": [0, 0, 0], "rightControl": [3.333333, 0, 0]}, {"position": [10, 0, 0], "leftControl": [6.666667, 0, 0]}]})";

class BezierMovementTest : public Testing::LevelTest {
protected:
    BezierMovementTest() : LevelTest(RegisterComponentTypes) {
        Assets().AddText("crate", R"({"RigidBody2D": {"bodyType": "Kinematic"}})");
    }

    // `settings` is one or more JSON pairs without braces, pasted in after the path, so it can't
    // be empty. Outputs 1 and 2 go to probe inputs of the same number, so the probe's inputs tell
    // which end was reached.
    Data& PlayMover(std::string_view settings, std::string_view path = Straight) {
        Play(fmt::format(R"({{"mover": {{"type": "BezierMovementComponent", "path": {}, {},
                                       "connections": ["0 -> crate.4", "1 -> probe.1", "2 -> probe.2"]}},
                             "crate": {{"type": "PrefabSpawnerComponent", "res": "crate"}},
                             "probe": {{"type": "Probe"}}}})",
                         path, settings));
        // Gives the spawner time to hand its body to the mover; before that, `Bodies()` has no
        // entry 0 to read.
        RunFor(0.05f);
        return Placed<Data>();
    }
    const Data::ConnectedBody& Body(const Data& mover) const { return mover.Bodies().at(0); }
};

TEST_F(BezierMovementTest, SpeedApproachesItsTargetAtTheDampingRate) {
    struct Case {
        std::string settings;
        float soon;  ///< Seconds by which a change of speed with no damping is done.
        bool doneSoon;
    } cases[] = {{R"("maxSpeed": 3)", 0.3f, true}, {R"("maxSpeed": 3, "damping": 6)", 0.3f, false}};
    // With a damping of 6, reaching speed 3 takes 3 / 6 = 0.5 seconds: not done after 0.3, done
    // after 0.6. Stopping takes as long. The exact comparison with 3 relies on the speed landing
    // on its target instead of only nearing it.
    for (const Case& each : cases) {
        Data& mover = PlayMover(each.settings);
        EXPECT_THAT(Body(mover).Body()->Position(), IsNear(Vector2::Zero()));
        EXPECT_FALSE(Body(mover).IsPlaying());
        Send(mover, Data::PlayForward);
        RunFor(each.soon);
        EXPECT_EQ(Body(mover).Speed() == 3, each.doneSoon) << each.settings;
        RunFor(0.3f);
        EXPECT_EQ(Body(mover).Speed(), 3);
        EXPECT_EQ(Body(mover).State(), Data::PlayState::Forward);

        Send(mover, Data::Stop);
        RunFor(each.soon);
        EXPECT_EQ(Body(mover).IsPlaying(), !each.doneSoon) << each.settings;
        RunFor(0.3f);
        EXPECT_FALSE(Body(mover).IsPlaying());
        EXPECT_EQ(Body(mover).State(), Data::PlayState::Stopped);
        // Either case covers roughly 1.8 units, well short of the end at 10, so the stop comes
        // from the input and not from the path running out.
        EXPECT_GT(Body(mover).Body()->Position().x, 1);
        // Each case plays a level of its own, so the old one must be gone before `Placed` looks
        // for the next mover.
        DestroyImmediately(&player->GetSceneObject());
    }
}

TEST_F(BezierMovementTest, AnOpenLoopGoesBackAndForthFiringAtEachEnd) {
    Data& mover = PlayMover(R"("mode": "Loop", "maxSpeed": 20, "autoStart": true)");
    auto& probe = Placed<Probe>();
    // The path takes about half a second at speed 20, so the limit of 5 is only reached if the
    // output doesn't fire.
    ASSERT_TRUE(RunUntil([&] { return !probe.signals.empty(); }, 5));
    EXPECT_THAT(probe.Inputs(), ElementsAre(1));
    RunFor(0.1f);
    EXPECT_EQ(Body(mover).State(), Data::PlayState::Backward);
    // A tenth of a second at speed 20 is about 2 units back from 10, near x = 8.
    EXPECT_LT(Body(mover).Body()->Position().x, 9.5f);
    ASSERT_TRUE(RunUntil([&] { return probe.signals.size() == 2; }, 5));
    EXPECT_THAT(probe.Inputs(), ElementsAre(1, 2));
    // The output carries the index of the body that arrived, here the first.
    EXPECT_EQ(Placed<Probe>().signals[1].value, Value(0));
}

TEST_F(BezierMovementTest, ContinuingFromTheEndRepeatsThePathAheadOfTheMove) {
    Data& mover = PlayMover(R"("mode": "ContinueFromEnd", "maxSpeed": 20)");
    Send(mover, Data::PlayBackward);
    // Moves about 6 units, less than the length of 10, so the start is crossed once and output 2
    // fires once.
    RunFor(0.3f);
    EXPECT_THAT(Placed<Probe>().Inputs(), ElementsAre(2));
    EXPECT_LT(Body(mover).Body()->Position().x, -2);  // on the copy of the path before the start
}

TEST_F(BezierMovementTest, InputsAddressTheSelectedBodyAndCheckTheirValues) {
    Data& mover = PlayMover(R"("damping": 5)");
    Send(mover, Data::Select, 3.0f);  // no such body: nothing changes
    Send(mover, Data::PlayForward);
    // The selection no longer points at body 0, so the play input passes it by until 0 is
    // selected.
    EXPECT_FALSE(Body(mover).IsPlaying());
    Send(mover, Data::Select, 0);  // the integer that the end outputs send
    Send(mover, Data::SetDamping, -1.0f);
    // The integer is not taken as a damping: the value stays 5, and unlike the negative number it
    // logs nothing.
    Send(mover, Data::SetDamping, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Damping should be positive number!"));
    EXPECT_EQ(Body(mover).Damping(), 5);
    // Only the sign matters for starting: a negative direction plays backward, and zero, sent
    // below, stops.
    Send(mover, Data::SetDirection, -0.5f);
    EXPECT_TRUE(Body(mover).IsPlaying());
    Send(mover, Data::ResetToEnd);
    EXPECT_THAT(Body(mover).Body()->GetTransform().Position(), IsNear(Vector3(10, 0, 0)));
    Send(mover, Data::SetDirection, 0.0f);
    EXPECT_FALSE(Body(mover).IsPlaying());
    // An input number that the mover has no use for is answered with the mover itself.
    EXPECT_EQ(Send(mover, 1024), Value(mover));
}

TEST_F(BezierMovementTest, BodiesComeOnlyFromTheWiringAndOnlyAlongARealPath) {
    // `lonely` has no wiring and `short` has a single point, so each logs its own error and gets
    // no body. `mixed` is wired to a probe first, which supplies no body and takes up no index.
    Play(R"({"lonely": {"type": "BezierMovementComponent", "path": {"points": [[0, 0, 0], [1, 0, 0]]}},
             "short": {"type": "BezierMovementComponent", "path": {"points": [[0, 0, 0]]}, "connections": "0 -> crate.4"},
             "mixed": {"type": "BezierMovementComponent", "path": {"points": [[0, 0, 0], [1, 0, 0]]},
                       "connections": ["0 -> probe.0", "0 -> crate.4"]},
             "crate": {"type": "PrefabSpawnerComponent", "res": "crate"},
             "probe": {"type": "Probe"}})");
    RunFor(0.05f);
    EXPECT_THAT(TakeErrors(), ElementsAre("There is no rigidbody connected to the BezierMovementComponent",
                                          ::testing::HasSubstr("at least two points")));
    EXPECT_TRUE(Placed<Data>(0).Bodies().empty());
    EXPECT_TRUE(Placed<Data>(1).Bodies().empty());
    ASSERT_EQ(Placed<Data>(2).Bodies().size(), 1u);
    EXPECT_EQ(Placed<Data>(2).Bodies()[0].BodyIndex(), 0);
    // The same body may be added again: it gets a new entry, and the index of that entry is
    // returned.
    EXPECT_EQ(Placed<Data>(2).AddBody(Placed<Data>(2).Bodies()[0].Body(), 0), 1);
}

TEST_F(BezierMovementTest, AMissingBodyIsCarriedAlongButNeverPlaced) {
    Data& mover = PlayMover(R"("maxSpeed": 4)");
    // A null body still takes the next index, so later bodies keep their numbers.
    EXPECT_EQ(mover.AddBody(nullptr, 0), 1);
    Send(mover, Data::ResetToEnd);
    Send(mover, Data::PlayBackward);
    RunFor(0.2f);
    EXPECT_LT(Body(mover).Body()->Position().x, 10);  // the real one moves on beside it
    // Nothing was selected in this test, so the input reached both entries, the null one included.
    EXPECT_TRUE(mover.Bodies().at(1).IsPlaying());
}

TEST_F(BezierMovementTest, TheDebugPanelSendsInputsAndEndsWithItsLevel) {
    Data& mover = PlayMover(R"("enableDebugButtons": true)");
    const auto panels = Scene::FindComponents<BezierMovementDebugPanel>();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->GetSceneObject().Name(), "BezierMovement Temp Buttons");
    panels[0]->Send(Data::PlayForward);
    EXPECT_TRUE(Body(mover).IsPlaying());
    player->DestroyLevel();
    // The panel is looked for only after a step, so its removal may take until the end of a frame.
    Step();
    EXPECT_TRUE(Scene::FindComponents<BezierMovementDebugPanel>().empty());
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup
