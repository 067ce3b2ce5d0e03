/*
 * Plays levels built from JSON to check the components that break, throw, move and chain physics
 * bodies. A structure watches the joints named in its data and signals a probe when one breaks; a
 * thrower hands out instances of its templates; an operations component acts on a body it gets
 * from the wiring; a rope builds its own bodies and hangs them on others. Wired bodies arrive only
 * once the level has run for a moment, so tests let time pass before relying on them. Levels
 * played in a loop are destroyed at the end of each round, so that lookups find the current one.
 */
#include <fstream>
#include <unordered_set>

#include "components/bodies/physical_complex.h"
#include "components/bodies/rigidbody_2d_instantiater_component.h"
#include "components/bodies/rope_2d_component.h"
#include "components/register_types.h"
#include "components/spawners/prefab_spawner_component.h"
#include "engine/core/time.h"
#include "support/level_test.h"

namespace Korvel::Core::Components {
namespace {

using ::testing::ElementsAre;
using Testing::Probe;

class BodyTest : public Testing::LevelTest {
protected:
    BodyTest() : LevelTest(RegisterComponentTypes) {
        // Kinematic, so gravity and the weight hung from it don't move it.
        Assets().AddText("holder", R"({"RigidBody2D": {"bodyType": "Kinematic"}})");
        Assets().AddText("box", R"({"RigidBody2D": {}, "BoxCollider2D": {}})");
        // Without gravity, the velocities these bodies are given stay as set, and the tests can
        // compare them exactly. The object's name tells which template an instance came from.
        for (const char* name : {"one", "two", "three"})
            Assets().AddText(name, fmt::format(R"({{"name": "{}", "RigidBody2D": {{"gravityScale": 0}}}})", name));
    }

    /// A unit box hung from a kinematic holder by `joint`, which a structure with `complex` settings may break.
    void PlayHanging(std::string_view joint, std::string_view complex) {
        // Both arguments are JSON pairs without braces, pasted into their objects; the doubled
        // braces are literal ones for the formatter. The key `joint` is also the name that a
        // test's `jointDatas` must use. The probe receives the structure's output 0.
        Play(fmt::format(R"({{"holder": {{"type": "PrefabSpawnerComponent", "res": "holder", "position": [0, 5, 0]}},
                              "box": {{"type": "PrefabSpawnerComponent", "res": "box", "position": [0, 0, 0]}},
                              "joint": {{"connections": ["0 -> box.4", "1 -> holder.4"], {}}},
                              "complex": {{"type": "PhysicalComplex", "physicalBodies": {{"box": {{}}}},
                                           "connections": "0 -> probe.0", {}}},
                              "probe": {{"type": "Probe"}}}})",
                         joint, complex));
    }
};

TEST_F(BodyTest, AStructureBreaksAJointPulledHarderThanItsScaledThreshold) {
    struct Case {
        float mass;
        bool breaks;
    } cases[] = {{1, false}, {3, true}};  // a weight of 9.8 or 29.4 against 2 × 6
    for (const Case& each : cases) {
        // The large torque multiplier keeps torque out of the matter, so only the pull decides:
        // 9.8 stays below 12, while 29.4 exceeds it.
        PlayHanging(R"("type": "HingeJointComponent", "position": [0, 0.5, 0])",
                    fmt::format(R"("jointDatas": {{"joint": {{"breakForce": 6}}}}, "breakForceMultiplayer": 2,
                                   "breakTorqueMultiplayer": 100, "massMultiplayer": {})",
                                each.mass));
        RunFor(0.5f);
        EXPECT_EQ(Placed<Probe>().signals.size(), each.breaks ? 1u : 0u) << each.mass;
        // A broken joint is disabled but still there to be asked.
        EXPECT_EQ(Placed<JointComponentData>().Joint()->Enabled(), !each.breaks);
        if (each.breaks) {
            // The signal carries the place of the break, here the joint's own height of 0.5.
            EXPECT_NEAR(Placed<Probe>().Values<Vector3>()[0].y, 0.5f, 0.05f);
        }
        DestroyImmediately(&player->GetSceneObject());
    }
}

TEST_F(BodyTest, AStructureBreaksOnlyUnderATorqueOfOneSign) {
    // Welded off its centre, the box twists its joint one way or the other; its weight alone never breaks it.
    std::vector<bool> broken;
    // The weight of 9.8 acts half a unit from the weld, a torque of about 4.9 whose sign depends
    // on the side. The pull stays below the 20 needed to break by force, so a difference between
    // the two runs can only come from that sign.
    for (const char* side : {"-0.5", "0.5"}) {
        PlayHanging(fmt::format(R"("type": "FixedJointComponent", "position": [{}, 0, 0])", side),
                    R"("jointDatas": {"joint": {"breakForce": 20}}, "breakTorqueMultiplayer": 0.1)");
        RunFor(0.2f);
        broken.push_back(!Placed<JointComponentData>().Joint()->Enabled());
        DestroyImmediately(&player->GetSceneObject());
    }
    EXPECT_THAT(broken, ElementsAre(false, true));
}

TEST_F(BodyTest, AStructureNamesTheMissingPartsOfItsData) {
    // `probe` exists in the level but is no joint, so the entry is reported by one error and the
    // level plays on.
    Play(R"({"complex": {"type": "PhysicalComplex", "jointDatas": {"probe": {"breakForce": 1}}},
             "probe": {"type": "Probe"}})");
    RunFor(0.05f);
    EXPECT_THAT(TakeErrors(), ElementsAre(::testing::HasSubstr("is no joint to break")));
}

TEST_F(BodyTest, TheThrowerCyclesItsTemplatesAndReusesTheOldestInstance) {
    // The limit of 2 counts per template, not in total: three templates allow six live instances,
    // and the seventh throw is the first to reuse one.
    Play(R"({"thrower": {"type": "Rigidbody2DInstantiaterComponent", "maxCount": 2, "cacheObjectsOnStart": false,
                         "bodies": [{"body": "one"}, {"body": "two"}, {"body": "three"}],
                         "spawnVelocity": [1, 0], "spawnAngle": {"min": 10, "max": 20}, "connections": "0 -> probe.0"},
             "probe": {"type": "Probe"}})");
    auto& thrower = Placed<Rigidbody2DInstantiaterData>();
    std::vector<std::string> names;
    std::vector<Ref<RigidBody2D>> spawned;
    for (int i = 0; i < 7; ++i) {
        spawned.push_back(thrower.Spawn(Vector2(float(i), 0)));
        names.push_back(spawned.back()->GetSceneObject().Name());
    }
    EXPECT_THAT(names, ElementsAre("one", "two", "three", "one", "two", "three", "one"));
    EXPECT_EQ(spawned[6], spawned[0]);  // the third from one template takes the first's place
    // The fourth throw is the second from template `one`, still within the limit, so it gets an
    // instance of its own.
    EXPECT_NE(spawned[3], spawned[0]);
    EXPECT_EQ(spawned[6]->GetTransform().Position(), Vector3(6, 0, 0));
    // Instances hang under the level's player, so they go away together with the level.
    EXPECT_EQ(spawned[0]->GetTransform().Parent(), Ref(player->GetTransform()));
    EXPECT_GE(spawned[1]->Rotation(), 10);
    EXPECT_LE(spawned[1]->Rotation(), 20);
    // A reused instance signals just as a new one does, so seven throws give seven signals.
    EXPECT_EQ(Placed<Probe>().signals.size(), 7u);

    Send(thrower, Rigidbody2DInstantiaterData::SetSpawnVelocity, Vector3(0, 3, 0));
    // A new spawn velocity applies to later throws only; bodies already thrown keep theirs.
    EXPECT_EQ(spawned[5]->Velocity(), Vector2(1, 0));
    // This is the eighth throw, so it is the turn of template `two`, whose oldest instance is
    // `spawned[1]`. That body is moved to the new place and takes the new velocity.
    Send(thrower, Rigidbody2DInstantiaterData::SpawnAt, Vector3(4, 4, 0));
    EXPECT_EQ(spawned[1]->Velocity(), Vector2(0, 3));
    EXPECT_EQ(spawned[1]->Position(), Vector2(4, 4));
}

TEST_F(BodyTest, ARandomThrowerStaysWithinItsCachedTemplates) {
    Play(R"({"thrower": {"type": "Rigidbody2DInstantiaterComponent", "mode": "Random", "maxCount": 1,
                         "bodies": [{"body": "one"}, {"body": "two"}]}})");
    auto& thrower = Placed<Rigidbody2DInstantiaterData>();
    // The sets keep distinct bodies only, so a size of 1 after 20 throws proves reuse. The map
    // sorts by name, which fixes the order of the pairs expected below.
    std::map<std::string, std::unordered_set<Ref<RigidBody2D>>> spawned;
    for (int i = 0; i < 20; ++i) {
        const Ref<RigidBody2D> body = thrower.Spawn();
        spawned[body->GetSceneObject().Name()].insert(body);
    }
    EXPECT_THAT(spawned, ElementsAre(::testing::Pair("one", ::testing::SizeIs(1)),
                                     ::testing::Pair("two", ::testing::SizeIs(1))));
}

TEST_F(BodyTest, OperationsReachAPointInOneStepAndTakeTheirBodyFromTheWiring) {
    // The velocity expected below is the distance divided by this step, so the step is pinned
    // here.
    Time::SetFixedDelta(0.02f);
    Play(R"({"ops": {"type": "Rigidbody2DOperationsComponent", "connections": "0 -> crate.4"},
             "crate": {"type": "PrefabSpawnerComponent", "res": "one", "position": [1, 1, 0]}})");
    auto& ops = Placed<Rigidbody2DOperationsData>();
    // The crate's body hasn't been delivered yet, and asking for a position without a body throws.
    EXPECT_THROW(Send(ops, Rigidbody2DOperationsData::GetPosition), InvalidOperation);
    RunFor(0.05f);
    ASSERT_TRUE(ops.Body());
    Send(ops, Rigidbody2DOperationsData::MoveTo, Vector3(2, 3, 0));
    // From (1, 1) to (2, 3) in 0.02 seconds: 1 / 0.02 = 50 and 2 / 0.02 = 100.
    EXPECT_EQ(ops.Body()->Velocity(), Vector2(50, 100));
    Send(ops, Rigidbody2DOperationsData::SetPosition, Vector3(7, 8, 9));
    // The body lives in the plane, so the 9 given for z comes back as 0.
    EXPECT_EQ(Send(ops, Rigidbody2DOperationsData::GetPosition), Value(Vector3(7, 8, 0)));
    // Input 0 is the one that the wiring uses to deliver the body; an empty value takes it away
    // again.
    Send(ops, 0, Value());
    EXPECT_FALSE(ops.Body());
}

TEST_F(BodyTest, ARopeIsLaidThroughItsPointsAndHungOnTheBodiesItIsGiven) {
    // The prefab names its texture by a relative path, so the asset folder has to be the one that
    // the image is written to.
    Assets().SetFolder(DataDirectory());
    std::ofstream(DataDirectory() / "rope.svg") << R"(<svg width="10" height="10"></svg>)";
    Assets().AddText("rope", R"({"SkinnedMeshRenderer": {"material": {"type": "Material", "texture": "rope.svg"}},
                                 "LineRendererPlus": {"skin": ".", "sprites": {"middle": "rope.svg"}, "pieceCount": 4,
                                                      "width": 0.25}})");
    // Three points make a rope of two pieces, one for each gap. A single point leaves no gap to
    // fill, so the prefab's own `pieceCount` of 4 applies.
    for (const std::string points : {"[[0, 0], [0, -1], [0, -3]]", "[[0, 0]]"}) {
        Play(fmt::format(R"({{"holder": {{"type": "PrefabSpawnerComponent", "res": "holder", "position": [1, 5, 0]}},
                              "rope": {{"type": "Rope2DComponent", "lineRes": "rope", "position": [1, 5, 0], "layer": 3,
                                        "positions": {}, "physics": {{"hasCollider": false}},
                                        "connections": "0 -> holder.4"}}}})",
                         points));
        const auto& rope = Placed<Rope2DComponentData>();
        // Tells the two cases apart by the length of their text: 26 characters against 8.
        const bool laid = points.size() > 10;
        ASSERT_EQ(rope.Bodies().size(), laid ? 2u : 4u) << points;
        EXPECT_EQ(rope.Instance()->Width(), 0.25f);
        // The component's layer reaches only the pieces it laid itself; those made by the prefab's
        // settings stay on layer 0.
        EXPECT_EQ(rope.Bodies().back().body->GetSceneObject().Layer(), laid ? 3 : 0);
        EXPECT_FALSE(rope.Bodies().front().collider);
        // The joint to the holder is added when the wiring delivers the holder's body, so it comes
        // after the one between the pieces.
        RunFor(0.05f);
        const auto hangers = rope.Bodies().front().body->GetSceneObject().GetComponents<HingeJoint2D>();
        ASSERT_EQ(hangers.size(), 2u);  // to the next piece, and to the holder
        EXPECT_EQ(hangers[1]->connectedBody, Placed<PrefabSpawnerData>().Instance()->GetComponent<RigidBody2D>());
        // Rope and holder are both placed at (1, 5), so the point they share is the origin of the
        // first piece.
        EXPECT_EQ(hangers[1]->anchor, Vector2(0, 0));
        // Each joint sits on the earlier piece and points to the next, so the last piece has none.
        EXPECT_EQ(rope.Bodies().back().body->GetSceneObject().GetComponents<HingeJoint2D>().size(), 0u);
        DestroyImmediately(&player->GetSceneObject());
    }
}

}  // namespace
}  // namespace Korvel::Core::Components
