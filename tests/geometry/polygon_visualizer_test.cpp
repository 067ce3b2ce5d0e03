/*
 * Checks the meshes that a PolygonVisualizer builds from polygons: where its fill, wall and edge
 * sections go, how they are textured, and what later updates change. Visualize() returns a
 * renderer that AsInstance() stores and casts, so that a test can look into its mesh renderers.
 * UpdateVisuals() and SetColor() then work on that same instance. The last test reaches the same
 * drawing through a spawned PolygonRenderer component.
 */
#include "geometry/polygons/polygon_visualizer.h"

#include <fstream>

#include "engine/scene/transform.h"
#include "geometry/register_types.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using ::testing::ElementsAre;
using Testing::IsNear;

class PolygonVisualizerTest : public Testing::WorldTest {
protected:
    PolygonVisualizerTest() : WorldTest(RegisterGeometryTypes) {
        Assets().SetFolder(DataDirectory());
        // At 100 pixels to the unit this texture covers 2.56 by 1.28 units of the world, which the
        // expected texture coordinates below build on.
        std::ofstream(DataDirectory() / "wide.svg") << R"(<svg width="256" height="128"></svg>)";
        std::ofstream(DataDirectory() / "tall.svg") << R"(<svg width="64" height="128"></svg>)";
    }

    // Returned without const, because a test switches the joining flag between two draws.
    PolygonVisualizer& Visualizer(std::string_view settings) {
        return *LoadText<PolygonVisualizer>(fmt::format(R"({{"type": "PolygonVisualizer", {}}})", settings));
    }
    static std::vector<Polygon> Square(float height = 0) {
        return {Polygon({{{0, 0}}, {{0, 1}}, {{1, 1}}, {{1, 0}}}, 1, false, false, false, height)};
    }
    /// Keeps the instance for the rest of the test.
    PolygonInstance& AsInstance(std::shared_ptr<Core::Components::IPolygonRenderer> renderer) {
        // Stored before the cast, so the reference handed back points into an object that the
        // fixture already owns. The cast to a reference throws std::bad_cast if the renderer is of
        // another kind.
        _kept.push_back(std::move(renderer));
        return dynamic_cast<PolygonInstance&>(*_kept.back());
    }

private:
    // Growing the vector moves the pointers and not the instances, so references from earlier
    // AsInstance() calls stay valid.
    std::vector<std::shared_ptr<Core::Components::IPolygonRenderer>> _kept;
};

TEST_F(PolygonVisualizerTest, SectionsGoOnTheRootAndItsChildrenOrIntoOneMesh) {
    auto polygons = Square(1);
    auto& separate = AsInstance(Visualizer(R"("fillMaterial": {}, "wallMaterial": {}, "edgeMaterial": {})")
                                    .Visualize(polygons, {}, {}, true, {}, Color::Red()));
    ASSERT_EQ(separate.meshRenderers.size(), 3u);
    // The first section sits on the instance's own object and needs no child. The later ones are
    // children of it, and the third is shifted by -0.02 in z so that it doesn't share a plane with
    // the fill.
    EXPECT_EQ(&separate.meshRenderers[0]->GetSceneObject(), &separate.GetTransform()->GetSceneObject());
    EXPECT_EQ(separate.meshRenderers[1]->GetTransform().Parent(), separate.GetTransform());
    EXPECT_EQ(separate.meshRenderers[2]->GetTransform().LocalPosition(), Vector3(0, 0, -0.02f));
    EXPECT_EQ(separate.GetColor(), Color::Red());  // the colour that the meshes carry

    // Without a wall material there are two sections, not three. Joined, they become two submeshes
    // of one mesh, and the materials must follow the same order as the submeshes.
    PolygonVisualizer& joined =
        Visualizer(R"("fillMaterial": {}, "edgeMaterial": {}, "joinInnerOuterAndWallMeshesIntoOneObject": true)");
    auto& one = AsInstance(joined.Visualize(polygons, {}, {}, true, {}, Color::White()));
    ASSERT_EQ(one.meshRenderers.size(), 1u);
    EXPECT_EQ(one.meshRenderers[0]->mesh->SubMeshCount(), 2);
    EXPECT_THAT(one.meshRenderers[0]->materials, ElementsAre(joined.fillMaterial, joined.edgeMaterial));

    // Another number of sections: the instance is rebuilt, and its first section still draws.
    joined.joinInnerOuterAndWallMeshesIntoOneObject = false;
    joined.UpdateVisuals(one, polygons);
    ASSERT_EQ(one.meshRenderers.size(), 2u);
    // Asserted because the next line goes through it. Four positions show that the rebuilt section
    // holds the one square again, and not a leftover or doubled mesh.
    ASSERT_TRUE(one.meshRenderers[0]);
    EXPECT_EQ(one.meshRenderers[0]->mesh->Data().positions.size(), 4u);
}

TEST_F(PolygonVisualizerTest, TheFillIsTexturedInTheWorldAndTheWallsAlongTheOutline) {
    // The texture coordinate is the world position, turned by the angle and divided by the
    // texture's size in units. Unturned, (2.56, 1.28) is exactly one texture away in both
    // directions. At 90 degrees (1, 0) turns into (0, 1), and 1 / 1.28 = 0.78125.
    struct Case {
        float angle;
        Vector2 corner, uv;
    } cases[] = {{0, {2.56f, 1.28f}, {1, 1}}, {90, {1, 0}, {0, 0.78125f}}};
    for (const Case& each : cases) {
        PolygonVisualizer& fill = Visualizer(
            fmt::format(R"("fillMaterial": {{"texture": "wide.svg"}}, "innerTextureUVAngle": {})", each.angle));
        // The case's corner is the second point of the triangle, hence uvs[1] below.
        std::vector<Polygon> triangle{Polygon({{{0, 0}}, {each.corner}, {{0, 3}}}, 1, false, false, false, 0)};
        auto& drawn = AsInstance(fill.Visualize(triangle, {}, {}, true, {}, Color::White()));
        EXPECT_THAT(drawn.meshRenderers[0]->mesh->Data().uvs[1], IsNear(each.uv)) << each.angle;
    }

    // The texture is fitted to the height of the wall and repeats along it. At 64 by 128 pixels
    // and a height of 2, one repeat is 2 * 64 / 128 = 1 unit long, so the coordinate grows by one
    // at each corner of the unit square.
    auto square = Square(2);
    auto& walls = AsInstance(
        Visualizer(R"("wallMaterial": {"texture": "tall.svg"})").Visualize(square, {}, {}, true, {}, Color::White()));
    const MeshData& mesh = walls.meshRenderers[0]->mesh->Data();
    // A bottom and a top vertex for each of the four corners. The closing side uses the first pair
    // again, so four sides of two triangles need no further vertices.
    ASSERT_EQ(mesh.positions.size(), 8u);
    EXPECT_EQ(mesh.TriangleCount(), 8);
    EXPECT_THAT(std::vector<float>({mesh.uvs[0].x, mesh.uvs[2].x, mesh.uvs[4].x, mesh.uvs[6].x}),
                ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(mesh.positions[1].z, 2);

    // With no height the length of one repeat is zero, and dividing by it would put infinities or
    // NaN into the mesh.
    auto flat = Square(0);
    auto& thin = AsInstance(
        Visualizer(R"("wallMaterial": {"texture": "tall.svg"})").Visualize(flat, {}, {}, true, {}, Color::White()));
    for (const Vector2 uv : thin.meshRenderers[0]->mesh->Data().uvs) EXPECT_TRUE(std::isfinite(uv.x));
}

TEST_F(PolygonVisualizerTest, RecolouringRewritesOnlyANewColourAndEmptyDrawsChangeNothing) {
    auto polygons = Square();
    PolygonVisualizer& visualizer = Visualizer(R"("fillMaterial": {})");
    auto& drawn = AsInstance(visualizer.Visualize(polygons, {}, {}, true, {}, Color::White()));
    Mesh& mesh = *drawn.meshRenderers[0]->mesh;
    // The version tells whether the mesh was written to: setting the colour it already has must
    // leave the number alone.
    const int version = mesh.Version();
    drawn.SetColor(Color::White());
    EXPECT_EQ(mesh.Version(), version);
    drawn.SetColor(Color::Blue());
    EXPECT_THAT(mesh.Data().colors, ::testing::Each(Color::Blue()));

    std::vector<Polygon> none;
    // An update without polygons keeps what was drawn before, here the four positions of the
    // square, and doesn't empty the mesh.
    visualizer.UpdateVisuals(drawn, none);
    EXPECT_EQ(mesh.Data().positions.size(), 4u);

    // Nothing calls Visualize() here: the component has to build its instance itself once spawned,
    // and put the first section on its own object.
    const Ref<PolygonRenderer> renderer = Spawn<PolygonRenderer>(
        R"({"PolygonRenderer": {"data": {"visualizer": {"type": "PolygonVisualizer", "fillMaterial": {}},
                                         "polygons": [{"corners": [[0, 0], [0, 1], [1, 0]]}], "color": "#ff0000"}}})");
    ASSERT_TRUE(renderer->Instance());
    EXPECT_EQ(&renderer->Instance()->meshRenderers[0]->GetSceneObject(), &renderer->GetSceneObject());
    EXPECT_EQ(renderer->Instance()->meshRenderers[0]->mesh->Data().positions.size(), 3u);
}

}  // namespace
}  // namespace Korvel
