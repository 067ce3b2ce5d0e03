/*
 * Checks polygon geometry and the platforms built from it. The plain tests call the winding,
 * containment, strip and subdivision functions directly on small shapes whose results can be
 * worked out by hand. The fixture's tests play a short JSON level, fetch the placed component data
 * by type and order, and then look at the colliders, bodies and meshes that the level produced.
 * Signals go in through Send, whose return value is the component's answer. Where physics or a
 * delayed connection matters, time has to run before the result can be read.
 */
#include "components/platforms/basic_polygon_visualizer.h"
#include "components/platforms/platform_outline_component.h"
#include "components/platforms/polygon_component.h"
#include "components/platforms/polygon_utilities.h"
#include "components/register_types.h"
#include "components/spawners/prefab_spawner_component.h"
#include "geometry/paths/bezier_path_3d.h"
#include "level/model/basic_physical_2d_state.h"
#include "support/level_test.h"
#include "support/near.h"

namespace Korvel::Core::Components {
namespace {

using ::testing::ElementsAre;
using Testing::IsNear;

// Corners run counter-clockwise from the lower left, which the winding test relies on. `half` is
// half the side, so the default square spans -1 to 1 on both axes.
Polygon Square(float half = 1) {
    return {{{{-half, -half}}, {{half, -half}}, {{half, half}}, {{-half, half}}}, 1, false, false, false, 0};
}

// Two corners enclose no area, and such a polygon counts as clockwise, so code that reverses by
// winding gets a definite answer for a bare line too.
TEST(PolygonTest, WindingAndContainmentHoldForPointsLevelWithCorners) {
    const Polygon square = Square();
    Polygon reversed = square;
    std::ranges::reverse(reversed.corners);
    EXPECT_FALSE(Polygon::IsClockWise(square));
    EXPECT_TRUE(Polygon::IsClockWise(reversed));
    EXPECT_TRUE(Polygon::IsClockWise(Polygon({{{0, 0}}, {{1, 1}}}, 1, false, false, false, 0)));

    // The corners lie on the axes, so the points with y = 0 are level with two of them. A
    // horizontal scan that counted both edges meeting at such a corner would get the parity wrong.
    // A point is inside when |x| + |y| is below 2: (2, 0.5) gives 2.5 and is out, (0, 1.9) gives
    // 1.9 and is in.
    const Polygon diamond({{{0, -2}}, {{2, 0}}, {{0, 2}}, {{-2, 0}}}, 1, false, false, false, 0);
    struct Case {
        Vector2 point;
        bool inside;
    } cases[] = {{{0, 0}, true},      {{2, 0.5f}, false}, {{1.5f, 0}, true},
                 {{-2.5f, 0}, false}, {{3, 0}, false},    {{0, 1.9f}, true}};
    for (const Case& each : cases) {
        EXPECT_EQ(Polygon::Contains(diamond, each.point), each.inside) << each.point.x << ", " << each.point.y;
        // Containment must not depend on winding. Halving brings the points to the square's scale,
        // and (2, 0.5) becomes (1, 0.25), right on an edge, where the two windings still have to
        // agree.
        EXPECT_EQ(Polygon::Contains(reversed, each.point * 0.5f), Polygon::Contains(square, each.point * 0.5f));
    }
}

TEST(PolygonTest, OpenLinesBecomeStripsAndOutlinesAreRoundedThroughTheirCorners) {
    std::vector<Vector2> strip;
    // A width of 2 puts the strip one unit to either side of the line. The left side is listed
    // going forward and the right side coming back, which closes the outline without crossing
    // itself.
    PolygonUtilities::LineToPolygon({{{0, 0}}, {{2, 0}}}, 2, strip);
    EXPECT_THAT(strip, ElementsAre(Vector2(0, 1), Vector2(2, 1), Vector2(2, -1), Vector2(0, -1)));
    // The same vector is passed again, and its old corners must not remain in front of the new
    // ones.
    PolygonUtilities::LineToPolygon({{{0, 0}}, {{1, 0}}, {{1, 1}}}, 2, strip);
    // At the bend the left normals (0, 1) and (-1, 0) average to the diagonal (-0.707, 0.707). The
    // corner moves by half the width along it, from (1, 0) to about (0.293, 0.707), and not out to
    // the mitre point (0, 1).
    EXPECT_THAT(strip[1], IsNear(Vector2(1 - std::sqrt(0.5f), std::sqrt(0.5f))));

    const std::vector<Polygon> triangle{Polygon({{{0, 1}}, {{-1, -1}}, {{1, -1}}}, 2, true, false, false, 3)};
    // One corner a side means no subdivision, so the polygon comes back equal to the input.
    EXPECT_EQ(PolygonUtilities::GetSubdividedPolygon(triangle, 1, 0.3f), triangle);
    const std::vector<Polygon> rounded = PolygonUtilities::GetSubdividedPolygon(triangle, 4, 0.3f);
    // Three sides with four corners each make 12. Each side begins with its original corner, so
    // index 0 holds the first and index 4 the second: rounding passes through the corners and
    // doesn't cut them off.
    EXPECT_EQ(rounded[0].corners.size(), 12u);
    EXPECT_EQ(rounded[0].corners[0], triangle[0].corners[0]);
    EXPECT_THAT(rounded[0].corners[4].position, IsNear(Vector2(-1, -1)));
    // The settings that aren't geometry have to survive the copy into the subdivided polygon.
    EXPECT_TRUE(rounded[0].noCollider);
    EXPECT_EQ(rounded[0].height, 3);
    // A single point has no side to divide and is returned as it is, even with a count of 4.
    const std::vector<Polygon> point{Polygon({{{5, 5}}}, 1, false, false, false, 0)};
    EXPECT_EQ(PolygonUtilities::GetSubdividedPolygon(point, 4, 0.3f), point);
}

// Counts of -3 and 0 act like 1. The square has four sides, so it yields 4 corners for these and 8
// for a count of 2.
TEST(PolygonTest, ASubdivisionCountBelowOneTakesOneCornerASide) {
    const std::vector<Corner> square = Square().corners;
    auto path = std::make_shared<BezierPath3D>();
    for (const Vector3 at : {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(2, 2, 0)})
        path->Points().push_back({.position = at});
    BezierPlatformComponentData sampled;
    sampled.bezierData = path;
    for (const auto& [count, corners] : {std::pair{-3, 4u}, {0, 4u}, {1, 4u}, {2, 8u}}) {
        EXPECT_EQ(PolygonUtilities::Subdivide(square, count, 0.3f).size(), corners) << count;
        sampled.subdivisionCount = count;
        // Three points on an open path make two segments, so a count of 2 gives 4 corners, with
        // none added for the end point. The same object is asked again after its count changes, so
        // an earlier result must not be reused.
        EXPECT_EQ(sampled.GetPolygons().at(0).corners.size(), corners / 2) << count;  // two segments, open
    }
}

class PlatformTest : public Testing::LevelTest {
protected:
    // The assets are registered before a test calls Play, because the levels refer to them by
    // name. The holder is kinematic so that gravity leaves it where the level puts it.
    PlatformTest() : LevelTest(RegisterComponentTypes) {
        Assets().AddText("flat", R"({"type": "BasicPolygonVisualizer", "edgeNormals": {"z": 0.6}})");
        Assets().AddText("fan", R"({"type": "BasicPolygonVisualizer", "triangulationMode": "GenerateMidpoints"})");
        Assets().AddText("holder", R"({"RigidBody2D": {"bodyType": "Kinematic"}})");
    }

    // The same corners in the same order as Square(), written as level text.
    static constexpr std::string_view SquareText = R"([{"corners": [[-1, -1], [1, -1], [1, 1], [-1, 1]]}])";

    // Looks at the physics root's own object, so a collider that sits on a platform's object isn't
    // counted.
    std::vector<Ref<PolygonCollider2D>> RootColliders() const {
        return player->PhysicsRoot()->GetSceneObject().GetComponents<PolygonCollider2D>();
    }
    // Needs a platform whose own object carries a MeshRenderer with a mesh; neither pointer is
    // checked.
    static const MeshData& MeshOf(const PlatformComponentData& platform) {
        return platform.GetTransform()->GetComponent<MeshRenderer>()->mesh->Data();
    }
};

TEST_F(PlatformTest, AFixedPlatformCollidesOnThePhysicsRootAndAMovingOneCarriesItsOwnBody) {
    Play(fmt::format(R"({{"fixed": {{"type": "Polygon", "polygonVisualizer": "flat", "position": [3, 4, 0],
                                     "rotation": [0, 0, 90], "disableOnStart": true, "polygons": {0}}},
                         "moving": {{"type": "Polygon", "mode": "Dynamic", "polygonVisualizer": "flat", "layer": 5,
                                      "mass": 2, "position": [0, 10, 0], "polygons": {0}}}}})",
                     SquareText));
    const auto& fixed = Placed<PolygonComponentData>(0);
    ASSERT_EQ(RootColliders().size(), 1u);
    // Position and rotation are split: the offset takes the position, while the points are already
    // turned. A quarter turn maps (x, y) to (-y, x), so the first corner (-1, -1) becomes (1, -1).
    EXPECT_EQ(RootColliders()[0]->Offset(), Vector2(3, 4));
    EXPECT_THAT(RootColliders()[0]->Points()[0], IsNear(Vector2(1, -1)));
    EXPECT_FALSE(fixed.Rigidbody());
    EXPECT_TRUE(fixed.GetTransform()->GetSceneObject().IsActiveSelf());  // a fixed platform ignores disableOnStart
    EXPECT_THAT(fixed.GetTransform()->Position(), IsNear(Vector3(3, 4, 0)));

    const auto& moving = Placed<PolygonComponentData>(1);
    ASSERT_TRUE(moving.Rigidbody());
    EXPECT_EQ(&moving.Rigidbody()->GetSceneObject(), &moving.GetTransform()->GetSceneObject());
    EXPECT_EQ(moving.Rigidbody()->Mass(), 2);
    // The collider shares the moving object, whose transform already supplies the position. An
    // offset would count it twice.
    EXPECT_EQ(moving.GetTransform()->GetComponent<PolygonCollider2D>()->Offset(), Vector2::Zero());
    EXPECT_EQ(moving.GetTransform()->GetSceneObject().Layer(), 5);
    // A dynamic body has to fall under gravity, which shows that it takes part in the simulation.
    RunFor(0.3f);
    EXPECT_LT(moving.Rigidbody()->Position().y, 10);
}

TEST_F(PlatformTest, PlatformsUnderAParentCollideWhereTheyShowAndMakeNoBody) {
    Play(fmt::format(R"({{"holder": {{"type": "PrefabSpawnerComponent", "res": "holder", "position": [5, 0, 0]}},
                         "fixed": {{"type": "Polygon", "parent": "holder", "position": [1, 2, 0], "polygons": {0}}},
                         "moving": {{"type": "Polygon", "mode": "Dynamic", "parent": "holder", "polygons": {0}}},
                         "visual": {{"type": "Polygon", "mode": "Visual", "layer": 4, "polygons": {0}}}}})",
                     SquareText));
    // Just the fixed platform collides on the root. The dynamic one keeps its collider on its own
    // object, and the visual one has none.
    ASSERT_EQ(RootColliders().size(), 1u);
    // Unlike a platform without a parent, this one has its whole placement baked into the points,
    // and the offset stays zero.
    EXPECT_EQ(RootColliders()[0]->Offset(), Vector2::Zero());
    EXPECT_THAT(RootColliders()[0]->Points()[0], IsNear(Vector2(5, 1)));  // (-1, -1) + (1, 2) + (5, 0)

    auto& moving = Placed<PolygonComponentData>(1);
    EXPECT_FALSE(moving.Rigidbody());
    // Without a body there is nothing to make dynamic, so the signal answers with an empty value
    // and leaves the collider in place.
    EXPECT_EQ(Send(moving, PlatformComponentData::MakeDynamic), Value());
    EXPECT_TRUE(moving.GetTransform()->GetComponent<PolygonCollider2D>());

    auto& visual = Placed<PolygonComponentData>(2);
    EXPECT_EQ(visual.GetTransform()->GetSceneObject().Name(), "Dummy Platform Component");
    EXPECT_EQ(visual.GetTransform()->GetSceneObject().Layer(), 4);
    EXPECT_FALSE(visual.GetTransform()->GetComponent<PolygonCollider2D>());
}

TEST_F(PlatformTest, SignalsReachTheBodyTheVisualAndTheDataObject) {
    Play(fmt::format(R"({{"crate": {{"type": "Polygon", "mode": "Kinematic", "polygons": {0}}}}})", SquareText));
    auto& crate = Placed<PolygonComponentData>();
    EXPECT_EQ(Send(crate, PlatformComponentData::GetBody), Value(crate.Rigidbody()));
    EXPECT_EQ(Send(crate, PlatformComponentData::GetData), Value(crate));
    EXPECT_EQ(Send(crate, PlatformComponentData::GetRendererTransform), Value(crate.GetTransform()));
    // An input that yields nothing answers with an empty value and doesn't throw.
    EXPECT_EQ(Send(crate, 8), Value());
    Send(crate, PlatformComponentData::MakeDynamic);
    EXPECT_EQ(crate.Rigidbody()->BodyType(), BodyType2D::Dynamic);
    Send(crate, PlatformComponentData::SetBodyPosition, Vector2(2, 3));
    // The new position can be read at once, with no physics step in between.
    EXPECT_EQ(crate.Rigidbody()->Position(), Vector2(2, 3));
    Send(crate, PlatformComponentData::Hide);
    EXPECT_FALSE(crate.GetTransform()->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(crate.State().Is<Serialization::BasicPhysical2DState>());
}

TEST_F(PlatformTest, OnlyASetVisualizerIsLoadedWithTheLevel) {
    struct Case {
        std::string component;
        int resources;
    } cases[] = {
        {R"({"type": "PlatformOutline"})", 0},
        {R"({"type": "PlatformOutline", "polygonVisualizer": "flat"})", 1},
        {R"({"type": "Polygon"})", 0},
        {R"({"type": "Polygon", "polygonVisualizer": "flat"})", 1},
    };
    for (const Case& each : cases) {
        Play(fmt::format(R"({{"it": {}}})", each.component));
        // Each level holds a single component, so index 0 is the one under test.
        EXPECT_EQ(player->AllComponentsOfType<IResourceOwner>().at(0)->ResourceCount(), each.resources)
            << each.component;
    }
}

TEST_F(PlatformTest, TheBasicVisualizerBendsRimNormalsOutwardAndFansInItsMidpointMode) {
    // Stripping the outer brackets from SquareText leaves one polygon object, which can then be
    // listed twice beside a two-corner line.
    Play(fmt::format(R"({{"flat": {{"type": "Polygon", "polygonVisualizer": "flat", "polygons": {0}}},
                         "fan": {{"type": "Polygon", "polygonVisualizer": "fan",
                                  "polygons": [{1}, {1}, {{"corners": [[0, 0], [1, 1]]}}]}}}})",
                     SquareText, SquareText.substr(1, SquareText.size() - 2)));
    const MeshData& flat = MeshOf(Placed<PolygonComponentData>(0));
    ASSERT_EQ(flat.positions.size(), 4u);
    EXPECT_EQ(flat.TriangleCount(), 2);
    // With z at 0.6, a unit normal has sqrt(1 - 0.36) = 0.8 left for the plane. At a square's
    // corner this points along the diagonal, about 0.566 on each axis.
    const float rim = std::sqrt(0.5f) * 0.8f;
    // Drawn clockwise, so from the last corner back.
    EXPECT_EQ(flat.positions[0], Vector3(-1, 1, 0));
    EXPECT_THAT(flat.normals, ElementsAre(IsNear(Vector3(-rim, rim, -0.6f)), IsNear(Vector3(rim, rim, -0.6f)),
                                          IsNear(Vector3(rim, -rim, -0.6f)), IsNear(Vector3(-rim, -rim, -0.6f))));
    EXPECT_THAT(flat.uvs, ElementsAre());

    const MeshData& fan = MeshOf(Placed<PolygonComponentData>(1));
    ASSERT_EQ(fan.positions.size(), 10u);  // two squares and their centres; the line is skipped
    EXPECT_EQ(fan.TriangleCount(), 8);
    EXPECT_EQ(fan.positions[9], Vector3::Zero());
    EXPECT_EQ(fan.normals[9], Vector3(0, 0, -1));
    EXPECT_THAT(fan.subMeshes[0], ::testing::Contains(9));
    // Each fanned square has four triangles, or 12 indices, so the second square starts at index
    // 12. Its vertices are 5 to 9, and a smaller index there would tie it to the first square.
    EXPECT_THAT(*std::ranges::min_element(fan.subMeshes[0].begin() + 12, fan.subMeshes[0].end()), 5);
}

TEST_F(PlatformTest, AnOutlineDrawsThePlatformAgainUnderItAndTakesColours) {
    Play(fmt::format(R"({{"crate": {{"type": "Polygon", "mode": "Kinematic", "polygonVisualizer": "flat",
                                     "polygons": {0}}},
                         "outline": {{"type": "PlatformOutline", "polygonVisualizer": "fan", "zOffset": -0.5,
                                      "skinScale": 3, "connections": "0 -> crate.-1024"}}}})",
                     SquareText));
    auto& outline = Placed<PlatformOutlineData>();
    auto& crate = Placed<PolygonComponentData>();
    // Nothing is drawn directly after Play; the renderer appears once time has run.
    EXPECT_THAT(outline.Renderers(), ElementsAre());
    RunFor(0.05f);
    ASSERT_EQ(outline.Renderers().size(), 1u);
    const Ref<Transform> drawn = outline.Renderers()[0]->GetTransform();
    EXPECT_EQ(drawn->Parent(), crate.GetTransform());
    EXPECT_EQ(drawn->LocalPosition(), Vector3(0, 0, -0.5f));
    EXPECT_EQ(crate.GetPolygons()[0].skinScale, 1);  // put back after drawing
    EXPECT_EQ(Send(outline, PlatformOutlineData::GetPlatformBody), Value(crate.Rigidbody()));
    Send(outline, 0, Color::Red());
    // Input 0 takes a colour, and a number sent there is refused with an exception.
    EXPECT_THROW(Send(outline, 0, 5.0f), InvalidCast);
}

}  // namespace
}  // namespace Korvel::Core::Components
