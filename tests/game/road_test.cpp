/*
 * Checks a road from its building to the objects placed on it. Each fixture plays a small level
 * written as JSON; the generator chains the pieces end to end, and enumerators, trackers and
 * spawners then work from the poses of those pieces. Most expected numbers follow from adding up
 * piece lengths: the straight pieces of `PlayRoad` are 10 long and run along z from the origin, so
 * piece 1 spans 10 to 20.
 */
#include "game/road_test.h"

#include "engine/scene/scene.h"
#include "game/road/spawners/road_element_prefab_spawner_component.h"
#include "game/road/spawners/road_piece_multiple_prefab_spawner_component.h"
#include "game/runner/props/flying_runner_mode.h"

namespace Korvel::Runner {
namespace {

using Testing::IsNear;
using Testing::IsWithin;

class RoadGeneratorTest : public Testing::RoadTest {
protected:
    RoadGeneratorTest() {
        // 10 long, off the centre line, so that only its extent in z counts.
        Assets().AddText("road/box", R"({"MeshRenderer": {"mesh": {"box": [2, 1, 10], "at": [3, 0, 1]}}})");
        Assets().AddText("road/long", R"({"scale": [1, 1, 2], "MeshRenderer": {"mesh": {"box": [2, 1, 10]}}})");
    }

    // Gives the piece's own origin, which differs from the piece's start when its mesh reaches
    // behind the origin.
    Vector3 ItemPosition(int index) const { return Road().items.at(index).instance->GetTransform().Position(); }
};

TEST_F(RoadGeneratorTest, MeshPiecesChainEndToEndAndAMirroredOneMovesNothing) {
    Play(R"({"road": {"type": "RoadGeneratorComponent", "prefabReferences": ["road/box", "road/long"],
                      "items": [0, 1, {"id": 0, "flipZ": true}, 0]}})");
    // The box reaches from -4 to 6 in z; the long piece from -10 to 10 once scaled.
    EXPECT_THAT(ItemPosition(0), IsNear(Vector3(0, 0, 4)));
    EXPECT_THAT(ItemPosition(1), IsNear(Vector3(0, 0, 20)));
    // The mirrored box is placed as if it were not mirrored: 30 + 4 = 34, with the next piece
    // starting at 40. Only its scale shows the flip.
    EXPECT_THAT(ItemPosition(2), IsNear(Vector3(0, 0, 34)));
    EXPECT_THAT(ItemPosition(3), IsNear(Vector3(0, 0, 44)));
    EXPECT_EQ(Road().items[2].instance->GetTransform().LocalScale(), Vector3(1, 1, -1));

    RoadItemEnumerator walk = Road().NewItemEnumerator();
    while (walk.MoveNext()) {
    }
    // After the last step the enumerator keeps the pose at the end of the road: 10 + 20 + 10 + 10
    // = 50.
    EXPECT_THAT(walk.Current().position, IsNear(Vector3(0, 0, 50)));

    // A plain mesh's curve runs between its two ends.
    RoadTracker tracker(Road(), 1, 0.5f);
    // Halfway along piece 1, which starts at 10 and is 20 long.
    EXPECT_THAT(tracker.Current().position, IsNear(Vector3(0, 0, 20)));
    EXPECT_THAT(tracker.Current().Forward(), IsNear(Vector3::Forward()));
}

TEST_F(RoadGeneratorTest, ARoadIsBuiltOnceWhoeverAsksFirst) {
    PlayRoad(2);
    const int objects = Scene::Current().ObjectCount();
    // Playing the level has already built the road, so asking again must add no objects. A second
    // build would raise the count.
    Road().EnsureRoad(*player);
    EXPECT_EQ(Scene::Current().ObjectCount(), objects);

    // Every answer to input 1 moves on its own.
    auto first = Send(Road(), RoadGeneratorData::GetNewTracker).As<RoadTracker>();
    const auto second = Send(Road(), RoadGeneratorData::GetNewTracker).As<RoadTracker>();
    // From the start of the road, 15 lies in the second 10-long piece. The other tracker must stay
    // at zero, which fails if both answers share one state.
    first.MoveForwardSmallAmount(15);
    EXPECT_EQ(first.CurrentItemIndex(), 1);
    EXPECT_THAT(second.Current().position, IsNear(Vector3::Zero()));
}

TEST_F(RoadGeneratorTest, AnEmptyRoadHasOnlyItsRootAndABadOneIsRefused) {
    PlayRoad(0);
    EXPECT_TRUE(Scene::FindObject("road temp"));
    const RoadTracker tracker = Road().NewTracker();
    // With no pieces there is no valid index, so -1 stands for none, and the progress is a plain 0
    // although the piece count to divide by is zero.
    EXPECT_EQ(tracker.CurrentItemIndex(), -1);
    EXPECT_EQ(tracker.AproximateProgress(), 0);

    // There is one prefab, so 0 is the only valid id, and the second item's 1 is refused with a
    // logged error.
    LoadLevel(R"({"type": "Level", "components": {
        "road": {"type": "RoadGeneratorComponent", "prefabReferences": ["road/straight"], "items": [0, 1]}}})");
    Step(3);
    EXPECT_THAT(TakeErrors(), ::testing::Contains(::testing::HasSubstr("must name one of its templates")));
}

TEST_F(RoadGeneratorTest, ALinePieceEndsOnItsLinesEndsAndATurnTurnsTheRoad) {
    // The path runs from z = -5 to 5, so the piece's origin lands at 5 and its end at 10. Its
    // control points are given as places, not as offsets from their ends.
    Assets().AddText("road/line", R"({"Line3DRoadPiece": {"line": "#Line"}, "children": {"Line": {"Line3D": {
        "mesh": {"plane": [2, 1]}, "path": {"points": [{"position": [0, 0, -5], "rightControl": [0, 0, -2]},
                                                       {"position": [0, 0, 5], "leftControl": [0, 0, 2]}]}}}}})");
    Assets().AddText("road/turn", R"({"Line3DRoadPiece": {"line": "#Line", "simpleSetup":
        {"enabled": true, "length": 10, "turnDegree": 90}}, "children": {"Line": {"Line3D": {"mesh": {"plane": [2, 1]}}}}})");
    Play(R"({"road": {"type": "RoadGeneratorComponent", "prefabReferences": ["road/line", "road/turn"],
                      "items": [0, 1, 0]}})");
    EXPECT_THAT(ItemPosition(0), IsNear(Vector3(0, 0, 5)));
    RoadItemEnumerator walk = Road().NewItemEnumerator();
    walk.MoveNext();
    // `Current` is the pose at the far end of the piece just stepped onto, which is where the next
    // piece starts.
    EXPECT_THAT(walk.Current().position, IsNear(Vector3(0, 0, 10)));
    walk.MoveNext();
    EXPECT_THAT(walk.Current().Forward(), IsNear(Vector3::Right()));
    walk.MoveNext();
    // The third piece is straight, so it keeps the direction that the turn left behind.
    EXPECT_THAT(walk.Current().Forward(), IsNear(Vector3::Right()));

    RoadTracker tracker(Road(), 2, 1);
    EXPECT_THAT(tracker.Current().position, IsNear(walk.Current().position));
}

TEST(RoadCurveTest, HandlesReachTheirShareOfTheDistance) {
    BezierPath3D path;
    // The ends are 10 apart and the share is 0.3, so each handle is 3 long: the first reaches 3
    // and the second 10 - 3 = 7. The start pose carries the back rotation, and with it both
    // handles point into the curve.
    RoadGeneratorComponent::UpdateBezier(path, {{}, RoadGeneratorData::s_backRotation}, {{0, 0, 10}, {}}, 0.3f);
    EXPECT_THAT(path.Points()[0].rightControl, IsNear(Vector3(0, 0, 3)));
    EXPECT_THAT(path.Points()[1].leftControl, IsNear(Vector3(0, 0, 7)));
}

class RoadTrackerTest : public Testing::RoadTest {
protected:
    void SetUp() override { PlayRoad(3); }
};

TEST_F(RoadTrackerTest, MovesCarryOverIntoTheNextPieceAndStopAtTheEnds) {
    RoadTracker tracker(Road(), 0, 0.9f);
    // The first move after a placing can be swallowed. A zero move takes that part here, so the
    // steps below count from z = 9 and end at 9 + 30 * 0.1 = 12.
    tracker.MoveForwardByPercent(0);
    // A small-amount move takes the curve's speed where it starts, so the distance is walked in short steps.
    for (int step = 0; step < 30; ++step) EXPECT_TRUE(tracker.MoveForwardSmallAmount(0.1f));
    EXPECT_EQ(tracker.CurrentItemIndex(), 1);
    EXPECT_THAT(tracker.Current().position, IsWithin(Vector3(0, 0, 12), 0.1f));

    // A move longer than the rest of the road goes as far as the end at 30 and returns false, so
    // false does not mean that nothing moved.
    EXPECT_FALSE(tracker.MoveForwardSmallAmount(100));
    EXPECT_EQ(tracker.CurrentItemIndex(), 2);
    EXPECT_THAT(tracker.Current().position, IsNear(Vector3(0, 0, 30)));
    EXPECT_FLOAT_EQ(tracker.CurrentPercentage(), 1);
    // Progress counts the pieces passed plus half of the current one, whatever the percentage in
    // it. At the very end of three pieces it is therefore 2.5 / 3, not 1.
    EXPECT_FLOAT_EQ(tracker.AproximateProgress(), (2 + 0.5f) / 3);
    EXPECT_FALSE(tracker.MoveForward(1));

    // Backwards into a piece, it enters just short of that piece's end.
    tracker.Update(Road(), 2, 0);
    tracker.MoveForwardByPercent(0);
    EXPECT_TRUE(tracker.MoveBackwardSmallAmount(1));
    EXPECT_EQ(tracker.CurrentItemIndex(), 1);
    // An exact walk of 1 back from z = 20 would give 19; entering just short of the end costs
    // about 0.1 more.
    EXPECT_THAT(tracker.Current().position, IsWithin(Vector3(0, 0, 18.9f), 0.05f));

    tracker.Update(Road(), 0, 0);
    tracker.MoveForwardByPercent(0);
    EXPECT_FALSE(tracker.MoveBackwardSmallAmount(1));
    EXPECT_THAT(tracker.Current().position, IsNear(Vector3::Zero()));
}

TEST_F(RoadTrackerTest, ThePlacingMoveIsSwallowedUnlessArmed) {
    RoadTracker tracker;
    tracker.Update(Road(), 1, 0);
    // The first move after `Update` leaves the tracker at the start of piece 1, z = 10. The same
    // move again takes effect and gives 10.5.
    tracker.MoveForwardSmallAmount(0.5f);
    EXPECT_THAT(tracker.Current().position, IsNear(Vector3(0, 0, 10)));
    tracker.MoveForwardSmallAmount(0.5f);
    EXPECT_THAT(tracker.Current().position, IsWithin(Vector3(0, 0, 10.5f), 0.05f));
}

class RoadSpawnerTest : public Testing::RoadTest {
protected:
    // The marker carries a single component that `Shown` can count, so the count is the number of
    // markers spawned.
    RoadSpawnerTest() { Assets().AddText("marker", R"({"FlyingRunnerMode": {}})"); }

    static std::size_t Shown() { return Scene::FindComponents<FlyingRunnerMode>().size(); }
};

TEST_F(RoadSpawnerTest, AnObjectStandsAtItsRoadPositionShiftedByTheSpawnersOwn) {
    PlayRoad(3, R"("post": {"type": "RoadElementPrefabSpawnerComponent", "res": "marker",
                            "roadElementData": ["road", 1, 0.5], "position": [0, 1, 2]})");
    const auto& spawner = Placed<RoadElementPrefabSpawnerData>();
    // Halfway along piece 1 is z = 15, and the spawner's own position (0, 1, 2) is added to it.
    EXPECT_THAT(spawner.Instance()->Position(), IsNear(Vector3(0, 1, 17)));
    EXPECT_EQ(Shown(), 1u);
}

TEST_F(RoadSpawnerTest, ObjectsOfAPieceAppearOnTheCooldownUnderThatPiece) {
    PlayRoad(3, R"("props": {"type": "RoadPieceMultiplePrefabSpawnerComponent", "roadGenerator": "road",
                             "parentIndex": 1, "prefabReferences": ["marker"], "spawnModule": {"spawnCooldown": 0.5},
                             "objects": [{"position": [0, 0, 1]}, {"position": [0, 0, 2]}, {"position": [0, 0, 3]}]})");
    for (std::size_t shown = 1; shown <= 3; ++shown) {
        // The checks fall at 0.4, 0.8 and 1.2 s, between spawns at about 0, 0.5 and 1 s, so each
        // one sees exactly one more marker.
        RunFor(0.4f);
        EXPECT_EQ(Shown(), shown);
    }
    const auto& spawner = Placed<RoadPieceMultiplePrefabSpawnerData>();
    // The object's z of 3 is measured from its parent piece, which stands at 10.
    EXPECT_THAT(spawner.objects[2].instance->GetTransform().Position(), IsNear(Vector3(0, 0, 13)));
    EXPECT_TRUE(spawner.objects[2].instance->GetTransform().IsUnder(Road().items[1].instance->GetTransform()));
}

TEST_F(RoadSpawnerTest, SpawningByIndexTakesEachObjectOnceAndNothingBeyondThem) {
    PlayRoad(1, R"("props": {"type": "RoadPieceMultiplePrefabSpawnerComponent", "roadGenerator": "road",
                             "prefabReferences": ["marker"], "autoSpawn": false, "objects": [{}, {}, {}]},
                   "none": {"type": "RoadPieceMultiplePrefabSpawnerComponent", "roadGenerator": "road",
                            "prefabReferences": ["marker"], "spawnModule": {"spawnCooldown": 0.5}})");
    auto& props = Placed<RoadPieceMultiplePrefabSpawnerData>(0);
    // Three objects make 0 to 2 the valid indices. 3 and -1 lie outside and spawn nothing, and 2.7
    // together with 2 must not give two copies. Each send answers 0, so the answer does not tell
    // whether something was spawned.
    for (const float index : {2.7f, 2.0f, 3.0f, -1.0f}) EXPECT_EQ(Send(props, 1, index), Value(0));
    // Time passes to show that `autoSpawn` set to false adds nothing by itself, and that a spawner
    // with an empty object list gets through its cooldowns without spawning.
    RunFor(1);
    EXPECT_EQ(Shown(), 1u);
    EXPECT_TRUE(props.objects[2].spawned);
}

}  // namespace
}  // namespace Korvel::Runner
