/*
 * Checks movements that carry spawned bodies, both along timed 3D curves and between listed 2D
 * poses. Output 0 of a movement is wired to prefab spawners, and the movement picks up their
 * bodies once time has run, so the tests wait briefly before they touch a body. Signals then
 * start, place or redirect the motion, and the tests compare positions after set stretches of
 * time. The tolerances leave room for the step in which a move begins or ends.
 */
#include "components/movement/movement_3d_component.h"
#include "components/movement/pose_to_pose_movement_component.h"
#include "components/register_types.h"
#include "components/spawners/prefab_spawner_component.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/physics3d/rigid_body.h"
#include "support/level_test.h"
#include "support/near.h"

namespace Korvel::Core::Components {
namespace {

using ::testing::ElementsAre;
using Testing::IsNear;
using Testing::Probe;

class PoseMovementTest : public Testing::LevelTest {
protected:
    // The 3D movement needs a RigidBody and the pose movement a RigidBody2D, hence two prefabs.
    // Both are kinematic, so gravity doesn't disturb the expected positions.
    PoseMovementTest() : LevelTest(RegisterComponentTypes) {
        Assets().AddText("ball", R"({"RigidBody": {"isKinematic": true}})");
        Assets().AddText("crate", R"({"RigidBody2D": {"bodyType": "Kinematic"}})");
    }

    /// Three balls on a movement of `settings` along x, one unit a second for two seconds.
    Movement3DComponentData& PlayMovement(std::string_view settings) {
        // The x curve rises from 0 to 2 over two seconds with slope 1 at both keys, so x equals
        // the time in seconds. The y and z curves stay at 0.
        Play(fmt::format(R"({{"move": {{"type": "Movement3DComponent", {},
                                       "movement": {{"totalTime": 2,
                                                    "positionData": {{"curves": [[[0, 0, 1, 1], [2, 2, 1, 1]], [[0, 0, 0, 0]], [[0, 0, 0, 0]]]}}}},
                                       "connections": ["0 -> a.1", "0 -> b.1", "0 -> c.1", "1 -> probe.1", "2 -> probe.2"]}},
                             "a": {{"type": "PrefabSpawnerComponent", "res": "ball"}},
                             "b": {{"type": "PrefabSpawnerComponent", "res": "ball"}},
                             "c": {{"type": "PrefabSpawnerComponent", "res": "ball"}},
                             "probe": {{"type": "Probe"}}}})",
                         settings));
        // Gives the movement time to collect the three balls; before that, Bodies() can't be
        // relied on to hold them.
        RunFor(0.05f);
        return Placed<Movement3DComponentData>();
    }
    static Vector3 At(const Movement3DComponentData::MovingBody3D& body) {
        return body.rigidbody->GetTransform().Position();
    }
};

TEST_F(PoseMovementTest, OrderedOffsetsSpreadTheBodiesInTimeAndSpace) {
    for (const char* offsets : {R"([{"time": 0.5, "position": [1, 0, 0]}])", "[]"}) {
        auto& move =
            PlayMovement(fmt::format(R"("offsetMode": "Ordered", "offsets": {}, "autoStart": false)", offsets));
        ASSERT_EQ(move.Bodies().size(), 3u);
        // The text "[]" has two characters, so anything longer holds an offset.
        const bool spread = std::string_view(offsets).size() > 2;
        // In ordered mode a body's index multiplies the offset. Body 2 gets 2 * 0.5 = 1 in time
        // and 2 * 1 = 2 along x.
        EXPECT_EQ(move.Bodies()[2].time, spread ? 1 : 0);
        EXPECT_EQ(move.Bodies()[2].offsetInfo.position, Vector3(spread ? 2 : 0, 0, 0));
        // The value is a fraction of the total time: 0.5 of 2 s puts a body at 1 s. It replaces
        // the time offset but not the position offset, so after another 0.1 s body 2 is at 1.1, or
        // at 3.1 with its 2 units added.
        Send(move, Movement3DComponentData::SetTime, 0.5f);
        Send(move, Movement3DComponentData::PlayForward);
        RunFor(0.1f);
        EXPECT_NEAR(At(move.Bodies()[2]).x, spread ? 3.1f : 1.1f, 0.05f);
        // Removes the level before the next pass plays a new one in the same test.
        DestroyImmediately(&player->GetSceneObject());
    }
}

TEST_F(PoseMovementTest, PingPongTurnsAtBothEndsAndOneShotStopsAtTheEnd) {
    auto& pingPong = PlayMovement(R"("mode": "PingPongLoop")");
    RunFor(2.1f);
    // Output 1 fires once for each of the three balls as they pass the end.
    EXPECT_THAT(Placed<Probe>().Inputs(), ElementsAre(1, 1, 1));
    EXPECT_EQ(pingPong.Bodies()[0].loopingDirection, -1);
    RunFor(2.0f);
    EXPECT_THAT(Placed<Probe>().Inputs(), ElementsAre(1, 1, 1, 2, 2, 2));
    // Two seconds out and two back bring the ball to the start; the remaining time carries it
    // about 0.1 outward again.
    EXPECT_NEAR(At(pingPong.Bodies()[0]).x, 0.1f, 0.05f);
    DestroyImmediately(&player->GetSceneObject());

    auto& once = PlayMovement(R"("mode": "Normal")");
    RunFor(2.5f);
    // Direction 0 means the body has stopped. It rests at the end value 2 although time ran on
    // past it.
    EXPECT_EQ(once.Bodies()[0].direction, 0);
    EXPECT_NEAR(At(once.Bodies()[0]).x, 2, 0.05f);
}

TEST_F(PoseMovementTest, PosesAreReachedInTheirTimeAndChainWhereTheySaySo) {
    // Poses are relative to the component at (1, 0), so the targets are (1, 0), (3, 0) and (1, 4).
    // Each move takes 0.5 s whatever its length. An _autoPlay of -3 leads on to pose 2 and one of
    // -1 to pose 0.
    Play(R"({"poses": {"type": "PoseToPoseMovementComponent", "position": [1, 0, 0], "initialPoseIndex": 0,
                       "speedModule": {"value": 0.5},
                       "poses": [{"position": [0, 0]}, {"position": [2, 0], "angle": 90, "_autoPlay": -3},
                                 {"position": [0, 4], "_autoPlay": -1}],
                       "connections": "0 -> crate.4"},
             "crate": {"type": "PrefabSpawnerComponent", "res": "crate"}})");
    auto& poses = Placed<PoseToPoseMovementComponentData>();
    EXPECT_EQ(Send(poses, PoseToPoseMovementComponentData::CountPoses), Value(3.0f));
    RunFor(0.05f);
    const Ref<RigidBody2D> body = poses.Objects().at(0).body;
    EXPECT_THAT(body->Position(), IsNear(Vector2(1, 0)));

    Send(poses, PoseToPoseMovementComponentData::MoveTo, 1.7f);  // pose 1, which goes on to pose 2, which goes to 0
    RunFor(0.52f);
    EXPECT_LT(Vector2::Distance(body->Position(), Vector2(3, 0)), 0.1f);
    EXPECT_NEAR(body->Rotation(), 90, 2);
    // The next move is already chosen by the time the body is seen at pose 1.
    EXPECT_EQ(poses.Objects()[0].targetIndex, 2);
    RunFor(0.5f);
    EXPECT_LT(Vector2::Distance(body->Position(), Vector2(1, 4)), 0.1f);
    RunFor(0.6f);
    EXPECT_LT(Vector2::Distance(body->Position(), Vector2(1, 0)), 0.1f);
    EXPECT_EQ(poses.Objects()[0].targetIndex, -1);  // pose 0 stops there
}

TEST_F(PoseMovementTest, AMoveOfNoTimeArrivesAtOnce) {
    Play(R"({"poses": {"type": "PoseToPoseMovementComponent", "poses": [{"position": [0, 0]}, {"position": [1, 0]}],
                       "connections": "0 -> crate.4"},
             "crate": {"type": "PrefabSpawnerComponent", "res": "crate"}})");
    auto& poses = Placed<PoseToPoseMovementComponentData>();
    RunFor(0.05f);
    Send(poses, PoseToPoseMovementComponentData::MoveTo, 1.0f);
    RunFor(0.05f);
    EXPECT_LT(Vector2::Distance(poses.Objects()[0].body->Position(), Vector2(1, 0)), 0.01f);
    // Dividing the distance by a duration of zero would give an infinite or undefined velocity,
    // which this check would catch even if the position looked right.
    EXPECT_TRUE(std::isfinite(poses.Objects()[0].body->Velocity().x));
}

}  // namespace
}  // namespace Korvel::Core::Components
