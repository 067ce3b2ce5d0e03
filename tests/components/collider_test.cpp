/*
 * Checks how 2D and 3D zones turn physics contacts into signals, and how shapes are completed and
 * measured. Most tests wire a zone's output 0 (enter) and output 1 (exit) to a probe, move or drop
 * bodies, and compare the ordered list of probe inputs. That list grows over a whole test, so
 * later expectations repeat the earlier reports. Contacts are found only while physics steps, so a
 * body has to be moved and stepped before its report can be read.
 */
#include "engine/physics3d/collider.h"

#include "components/colliders/collider_3d_component.h"
#include "components/colliders/collider_component.h"
#include "components/register_types.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "support/level_test.h"

namespace Korvel::Core::Components {
namespace {

using ::testing::ElementsAre;
using Testing::Probe;
using Shape2D = Collider2DShape::Shape;

class ColliderTest : public Testing::LevelTest {
protected:
    ColliderTest() : LevelTest(RegisterComponentTypes) {}

    /// A 2x2 zone at the origin with these settings, wired to a probe.
    ColliderData& PlayZone(std::string_view settings) {
        // The settings are spliced between other members of the zone, so they must be bare JSON
        // members without braces or a trailing comma, and must not be empty.
        Play(
            fmt::format(R"({{"zone": {{"type": "ColliderComponent", "shape": {{"shape": "Rectangle", "points": [0, 2]}},
                                        {}, "connections": ["0 -> probe.0", "1 -> probe.1"]}},
                             "probe": {{"type": "Probe"}}}})",
                        settings));
        return Placed<ColliderData>();
    }
    /// A kinematic box far from the zone.
    Ref<RigidBody2D> Visitor(bool trigger = false, int layer = 0) {
        return Spawn<RigidBody2D>(fmt::format(R"({{"layer": {}, "position": [10, 0, 0],
                                                   "RigidBody2D": {{"bodyType": "Kinematic"}},
                                                   "BoxCollider2D": {{"isTrigger": {}}}}})",
                                              layer, trigger));
    }
    void MoveTo(const Ref<RigidBody2D>& body, float x) {
        body->SetPosition({x, 0});
        // Stepping after each move lets the contact begin or end before the next one; two moves
        // without a step between would hide the visit.
        StepPhysics();
    }
    void StepPhysics(int steps = 1) { Step(steps, Time::FixedDelta()); }
    std::vector<int> Reports() const { return Placed<Probe>().Inputs(); }
};

TEST_F(ColliderTest, TheModeAndTheMaskDecideWhichVisitorsAreReported) {
    struct Case {
        std::string_view mode;
        bool trigger;
        int layer;
        int layerMask;
        bool reported;
    };
    // The mask is tested by layer bit: 1 << 3 admits only layer 3, its complement admits all but
    // layer 3, -1 admits every layer and 0 none.
    for (const Case& test : {Case{"AcceptCollider", false, 0, -1, true}, Case{"AcceptCollider", true, 0, -1, false},
                             Case{"AcceptTrigger", false, 0, -1, false}, Case{"AcceptTrigger", true, 0, -1, true},
                             Case{"AcceptAny", true, 0, -1, true}, Case{"AcceptAny", false, 3, 1 << 3, true},
                             Case{"AcceptAny", false, 3, ~(1 << 3), false}, Case{"AcceptAny", true, 0, 0, false}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", test.mode, test.trigger, test.layerMask));
        PlayZone(fmt::format(R"("mode": "{}", "layerMask": {})", test.mode, test.layerMask));
        const Ref<RigidBody2D> visitor = Visitor(test.trigger, test.layer);
        MoveTo(visitor, 0);
        MoveTo(visitor, 10);
        // An accepted visitor gives two reports, one on entering and one on leaving.
        EXPECT_EQ(Reports().size(), test.reported ? 2u : 0u);
        // The level goes, so that the next case finds its own zone and probe. The visitor was
        // spawned apart from it and is destroyed separately, or it could meet the next zone.
        player->DestroyLevel();
        Destroy(visitor->GetSceneObject());
    }
}

TEST_F(ColliderTest, CumulativeReportsTheFirstEntrantAndTheLastLeaver) {
    ColliderData& zone = PlayZone(R"("activation": "CumulativeEnterExit")");
    const Ref<RigidBody2D> first = Visitor();
    const Ref<RigidBody2D> second = Visitor();
    MoveTo(first, 0);
    MoveTo(second, 0.5f);
    MoveTo(first, 10);
    MoveTo(second, 10);
    // The count inside runs 1, 2, 1, 0; only the step from 0 to 1 and the one back to 0 are
    // reported.
    EXPECT_THAT(Reports(), ElementsAre(0, 1));

    // Switching it off lets both leave; on again, they enter afresh.
    MoveTo(first, 0);
    MoveTo(second, 0);
    Send(zone, ColliderData::Disable);
    Send(zone, ColliderData::Enable);
    StepPhysics();
    // Entering adds a 0, switching off adds the 1 as the count falls to zero, and entering afresh
    // adds the last 0.
    EXPECT_THAT(Reports(), ElementsAre(0, 1, 0, 1, 0));

    // One that entered unheard and left heard doesn't make the count negative.
    MoveTo(first, 10);
    MoveTo(second, 10);
    // With mask 0 the first visitor enters without being counted; the mask is restored before it
    // leaves, so the exit is heard at a count of zero. Were the count to drop to -1, the next
    // enter would only bring it to 0 and the final report would be missing.
    Send(zone, ColliderData::SetLayerMask, 0.0f);
    MoveTo(first, 0);
    Send(zone, ColliderData::SetLayerMask, -1.0f);
    MoveTo(first, 10);
    MoveTo(first, 0);
    EXPECT_THAT(Reports(), ElementsAre(0, 1, 0, 1, 0, 1, 0));
}

TEST_F(ColliderTest, A3DColliderSwitchedOffForgetsWhatWasInside) {
    Play(R"({"zone": {"type": "Collider3DComponent", "activation": "CumulativeEnterExit", "shape": {"points": [0, 2]},
                      "connections": ["0 -> probe.0", "1 -> probe.1"]},
             "probe": {"type": "Probe"}})");
    auto& zone = Placed<Collider3DData>();
    Spawn(R"({"RigidBody": {"isKinematic": true}, "SphereCollider": {}})");
    StepPhysics();
    Send(zone, Collider3DData::Disable);
    StepPhysics();
    Send(zone, Collider3DData::Enable);
    StepPhysics();
    // The body never moves out. Switching off clears the count without reporting an exit, unlike
    // the 2D zone, so the second enter is again a first one. A count left at 1 would rise to 2 and
    // report nothing.
    EXPECT_THAT(Reports(), ElementsAre(0, 0));
}

TEST_F(ColliderTest, OneTimeReportsOneEnterAndOneExitUntilSwitchedOnAgain) {
    ColliderData& zone = PlayZone(R"("activation": "OneTime")");
    const Ref<RigidBody2D> visitor = Visitor();
    for (int pass = 0; pass < 2; ++pass) {
        MoveTo(visitor, 0);
        MoveTo(visitor, 10);
    }
    // Switching itself off on the enter lets the visitor leave at once.
    EXPECT_THAT(Reports(), ElementsAre(0, 1));
    EXPECT_FALSE(zone.Collider()->Enabled());

    // Enabling arms both reports again, so one move inside yields an enter and, through the
    // switching off, an exit.
    Send(zone, ColliderData::Enable);
    MoveTo(visitor, 0);
    EXPECT_THAT(Reports(), ElementsAre(0, 1, 0, 1));
}

TEST_F(ColliderTest, ASwitchedOffColliderStartsOffAndADefaultShapeIsATriangleOfZeros) {
    Play(R"({"off": {"type": "ColliderComponent", "_disabled": true, "layer": 4},
             "plain": {"type": "Collider3DComponent"}})");
    const ColliderData& off = Placed<ColliderData>();
    // A disabled component still builds its collider and sets its layer; only the enabled flag
    // differs, so it can be switched on later.
    EXPECT_FALSE(off.Collider()->Enabled());
    EXPECT_EQ(off.Collider()->GetSceneObject().Layer(), 4);
    EXPECT_THAT(off.shape.points, ElementsAre(Vector2(), Vector2(), Vector2()));
    // Three coinciding points enclose no area, so the shape counts as empty although it has
    // points.
    EXPECT_TRUE(off.IsEmpty());
    EXPECT_EQ(Placed<Collider3DData>().Collider()->GetSceneObject().Name(), "trigger3D");
}

TEST_F(ColliderTest, ShapesGetTheirPointsAndBounds) {
    struct Case {
        Shape2D shape;
        std::size_t given;
        std::size_t kept;
    };
    // Polygons keep extra points but are filled up to three, rectangles are cut to two, capsules
    // filled up to two, and no shape keeps no points.
    for (const Case& test : {Case{Shape2D::Polygon, 5, 5}, Case{Shape2D::Polygon, 0, 3}, Case{Shape2D::Rectangle, 5, 2},
                             Case{Shape2D::None, 2, 0}, Case{Shape2D::Capsule, 0, 2}}) {
        Collider2DShape shape{test.shape, std::vector<Vector2>(test.given, Vector2::One())};
        shape.EnsureData();
        EXPECT_EQ(shape.points.size(), test.kept);
    }

    const Bounds triangle = Collider2DShape{Shape2D::Polygon, {{0, 0}, {2, 0}, {2, 1}}}.CalculateBounds();
    EXPECT_EQ(triangle.center, Vector3(1, 0.5f, 0));
    EXPECT_EQ(triangle.Size(), Vector3(2, 1, 0));
    // For circles and spheres the first point is the centre and the x of the second is the radius:
    // 1.5 gives a size of 3, and the sphere's 2 gives 4. The circle stays flat in z.
    const Bounds circle = Collider2DShape{Shape2D::Circle, {{1, 1}, {1.5f, 0}}}.CalculateBounds();
    EXPECT_EQ(circle.center, Vector3(1, 1, 0));
    EXPECT_EQ(circle.Size(), Vector3(3, 3, 0));
    const Bounds sphere = Collider3DShape{Collider3DShape::Shape::Sphere, {{0, 1, 0}, {2, 0, 0}}}.CalculateBounds();
    EXPECT_EQ(sphere.Size(), Vector3(4, 4, 4));
}

TEST_F(ColliderTest, OneTimeIn3DSilencesEveryBodyItListensTo) {
    Assets().AddText("ball", R"({"RigidBody": {}, "SphereCollider": {}})");
    // The ears have no shape of their own and listen to the bodies wired to output 2. The low ball
    // lands first and uses up the single report; the high one lands later and must stay unheard,
    // so listening has to stop on both bodies and not just on the one that hit.
    Play(R"({"floor": {"type": "Collider3DComponent", "isTrigger": false, "shape": {"points": [0, [20, 1, 20]]}},
             "ears": {"type": "Collider3DComponent", "shape": {"shape": "None"}, "activation": "OneTime",
                      "connections": ["2 -> high.1", "2 -> low.1", "0 -> probe.0"]},
             "high": {"type": "PrefabSpawnerComponent", "res": "ball", "position": [0, 6, 0]},
             "low": {"type": "PrefabSpawnerComponent", "res": "ball", "position": [3, 2, 0]},
             "probe": {"type": "Probe"}})");
    RunFor(3);
    EXPECT_THAT(Reports(), ElementsAre(0));
}

TEST_F(ColliderTest, OneTimeIn2DHearsOneEnterFromAllTheBodiesItListensToUntilSwitchedOnAgain) {
    Assets().AddText("ball", R"({"RigidBody2D": {}, "CircleCollider2D": {}})");
    Play(R"({"floor": {"type": "ColliderComponent", "isTrigger": false,
                       "shape": {"shape": "Rectangle", "points": [0, [20, 1]]}},
             "ears": {"type": "ColliderComponent", "shape": {"shape": "None"}, "activation": "OneTime",
                      "connections": ["2 -> high.4", "2 -> low.4", "0 -> probe.0"]},
             "high": {"type": "PrefabSpawnerComponent", "res": "ball", "position": [0, 6, 0]},
             "low": {"type": "PrefabSpawnerComponent", "res": "ball", "position": [3, 2, 0]},
             "probe": {"type": "Probe"}})");
    RunFor(3);
    EXPECT_THAT(Reports(), ElementsAre(0));

    // Switched on again, it hears the next landing of either body.
    Send(Placed<ColliderData>(1), ColliderData::Enable);
    for (const Ref<RigidBody2D>& ball : Scene::FindComponents<RigidBody2D>()) {
        // Raising both balls by the same amount makes each land again, yet only one more enter may
        // be reported.
        ball->SetPosition(ball->Position() + Vector2(0, 4));
    }
    RunFor(3);
    EXPECT_THAT(Reports(), ElementsAre(0, 0));
}

TEST_F(ColliderTest, DisablingCollisionKeepsTheBodiesItIsGivenApart) {
    Assets().AddText("crate", R"({"RigidBody2D": {"gravityScale": 0}, "BoxCollider2D": {}})");
    Play(R"({"apart": {"type": "DisableCollision", "connections": ["0 -> a.4", "0 -> b.4", "0 -> probe.0"]},
             "a": {"type": "PrefabSpawnerComponent", "res": "crate"},
             "b": {"type": "PrefabSpawnerComponent", "res": "crate"},
             "c": {"type": "PrefabSpawnerComponent", "res": "crate"},
             "probe": {"type": "Probe"}})");
    const std::vector<Ref<BoxCollider2D>> boxes = Scene::FindComponents<BoxCollider2D>();
    ASSERT_EQ(boxes.size(), 3u);
    // The pair may still touch right after Play(); collision is switched off only once the level
    // has stepped.
    EXPECT_TRUE(boxes[0]->MayTouch(*boxes[1]));
    StepPhysics();
    EXPECT_FALSE(boxes[0]->MayTouch(*boxes[1]));
    // The third crate is not wired to the component, so it must still collide with the others.
    EXPECT_TRUE(boxes[0]->MayTouch(*boxes[2]));
}

}  // namespace
}  // namespace Korvel::Core::Components
