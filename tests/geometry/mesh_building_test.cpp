/*
 * Checks the builder that collects vertices and triangles for a mesh, and the line that repeats a
 * reference mesh along a path with it. Setters of the line take effect in the next step, while
 * Reconstruct builds at once. How many copies fit is decided by the estimated length of the path,
 * which on a straight is half as much again as the real one. The triangle counts and bounds
 * expected here follow from that.
 */
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "geometry/meshes/line_3d.h"
#include "geometry/meshes/mesh_builder.h"
#include "geometry/register_types.h"
#include "support/level_test.h"
#include "support/near.h"

namespace Korvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsNear;

TEST(MeshBuilderTest, WritesCompleteAttributesAndEverySubMesh) {
    MeshBuilder builder;
    builder.MoveToSpecificSubMesh(2);
    builder.AddTriangle(Vector3::Zero(), Vector3::Right(), Vector3::Up());
    builder.normals.assign(3, Vector3::Back());
    // Two colours for three vertices are incomplete, so the built mesh gets none, while the three
    // normals are written.
    builder.colors.assign(2, Color::Red());

    Mesh mesh;
    builder.BuildMesh(mesh);
    // The sub-meshes skipped on the way to index 2 are kept as empty ones, so the indices of the
    // others don't shift.
    EXPECT_THAT(mesh.Data().subMeshes, ElementsAre(IsEmpty(), IsEmpty(), ElementsAre(0, 1, 2)));
    EXPECT_THAT(mesh.Data().colors, IsEmpty());

    MeshBuilder copy;
    copy.FillValues(mesh);
    EXPECT_EQ(copy.normals, builder.normals);
    EXPECT_THAT(copy.Triangles(), ElementsAre(0, 1, 2));
    // Copies vertex 2 of the source over vertex 1 of the copy. That removes the vertex at x = 1,
    // so the largest corner becomes (0, 1, 0).
    copy.SetFrom(builder, 2, 1);
    EXPECT_EQ(copy.CalculateBounds().Max(), Vector3::Up());

    MeshBuilder again;
    // Starts with more sub-meshes than the source has, to show that filling drops the surplus.
    again.MoveToSpecificSubMesh(3);
    again.FillValues(builder);
    EXPECT_EQ(again.subTriangles.Count(), 3);
    EXPECT_THAT(again.Triangles(), IsEmpty()) << "the first sub-mesh is current again";
    // Between builders the incomplete colours are copied as they are; only building a mesh leaves
    // them out.
    EXPECT_EQ(again.colors, builder.colors);

    builder.Clear();
    builder.MoveToSpecificSubMesh(2);
    EXPECT_THAT(builder.Triangles(), IsEmpty());
    // Only indices are added after the clearing, with no vertices for them to refer to, so the
    // mesh ends up without triangles.
    builder.AddTriangle(0, 1, 2);
    builder.BuildMesh(mesh);
    EXPECT_EQ(mesh.Data().TriangleCount(), 0);
}

class Line3DTest : public Testing::LevelTest {
protected:
    Line3DTest() : LevelTest(RegisterGeometryTypes) {}

    /// A strip in four slices, 1.5 long, on a straight that is 3.6 long and so estimated at 5.4.
    Ref<Line3D> SpawnLine(const std::string& extra = "") {
        return Spawn<Line3D>(R"({"Line3D": {"mesh": {"plane": [1.5, 2], "columns": 4, "at": [0, 0, 1]},
            "path": {"points": [{"position": 0, "rightControl": [0, 0, 1.2]},
                                {"position": [0, 0, 3.6], "leftControl": [0, 0, 2.4]}]}})" +
                             extra + "}");
    }
    // Reads the renderer's mesh anew at each call, so a test sees the result of the latest
    // rebuild.
    static const Mesh& Built(const Ref<Line3D>& line) { return *line->GetRenderer().mesh; }
};

TEST_F(Line3DTest, TilesEndWithTheLastWholeTriangleAndStretchedOnesAtTheEnd) {
    const Ref<Line3D> line = SpawnLine();
    // The estimate of 5.4 holds 3.6 strips of 1.5: three whole ones with 8 triangles each, and two
    // whole slices of the fourth. Those 3.5 strips cover 5.25 of 5.4, which is 3.5 of the real
    // 3.6.
    EXPECT_EQ(Built(line).Data().TriangleCount(), 3 * 8 + 4);
    EXPECT_THAT(Built(line).GetBounds().Min(), IsNear(Vector3(-2, 0, 0)));
    EXPECT_THAT(Built(line).GetBounds().Max(), IsNear(Vector3(0, 0, 3.5f)));
    EXPECT_THAT(Built(line).Data().normals, testing::Each(IsNear(Vector3::Up())));

    line->SetTileMode(Line3D::Mode::Stretch);
    Step();
    // Stretching uses four whole strips and fits them to the full length.
    EXPECT_EQ(Built(line).Data().TriangleCount(), 4 * 8);
    EXPECT_THAT(Built(line).GetBounds().Max(), IsNear(Vector3(0, 0, 3.6f)));

    line->SetTileDirection(Line3D::Direction::Z);
    Step();
    // The strip's side of 2 now runs along the path, which leaves its 1.5 as the width.
    EXPECT_THAT(Built(line).GetBounds().Size(), IsNear(Vector3(1.5f, 0, 3.6f)));
}

TEST_F(Line3DTest, RebuildsOnlyOnChange) {
    const Ref<Line3D> line = SpawnLine();
    const int version = Built(line).Version();
    // Neither a mark without a change nor setting the present scale may lead to a new mesh
    // version.
    line->SetDirty();
    line->SetMeshScale(Vector3::One());
    Step();
    EXPECT_EQ(Built(line).Version(), version);

    line->SetMeshScale({1, 0, 1});
    EXPECT_EQ(line->MeshScale(), Vector3(1, 0.01f, 1));
    Step(3);
    // Several steps after one change still make a single rebuild.
    EXPECT_EQ(Built(line).Version(), version + 1);

    // A single point has no segment to build along, so the renderer is switched off. The path is
    // edited directly, hence the explicit rebuild.
    line->path->Points().pop_back();
    line->Reconstruct();
    EXPECT_FALSE(line->GetRenderer().Enabled());
}

TEST_F(Line3DTest, ACopyHasItsOwnPathMeshAndCollider) {
    const Ref<Line3D> line = SpawnLine(R"(, "MeshCollider": {})");
    const Ref<Line3D> copy = Instantiate(line);
    copy->path->Points().back().position.y = 2;
    copy->AlignEndPoints();
    copy->Reconstruct();

    // Only the point was raised to 2. Aligning brings its control to the same height and leaves z
    // alone.
    EXPECT_EQ(copy->path->Points().back().leftControl, Vector3(0, 2, 2.4f));
    EXPECT_GT(Built(copy).GetBounds().Max().y, 1.9f);
    EXPECT_EQ(Built(line).GetBounds().Max().y, 0);
    EXPECT_EQ(copy->GetComponent<MeshCollider>()->GetMesh(), copy->GetRenderer().mesh);
}

TEST_F(Line3DTest, ALevelsLinesHangUnderOneKinematicBody) {
    Assets().AddText("beam", R"({"type": "Mesh", "box": 1})");
    Play(R"({
        "Rail": {"type": "Line3DComponent", "referenceMesh": "beam", "path": {"points": [[0, 0, 0], [0, 0, 3]]},
                 "position": [5, 0, 0], "rotation": [0, 90, 0], "scale": 2, "hasCollider": true},
        "Empty": {"type": "Line3DComponent"}})");

    const Ref<Transform> body = player->GetTransform().Find("line rb");
    EXPECT_TRUE(body->GetComponent<RigidBody>()->IsKinematic());
    // The line without a mesh or a path gets its object under the body as well.
    ASSERT_EQ(body->ChildCount(), 2);

    const Ref<MeshCollider> rail = body->GetComponentInChildren<MeshCollider>();
    // The path of 3 is estimated at 4.5, so four boxes fit whole. Of the fifth only the face at
    // its start is complete before the end, which adds 2 triangles.
    EXPECT_EQ(rail->GetMesh()->Data().TriangleCount(), 4 * 12 + 2);
    // One unit forward becomes 2 by the scale and turns to x by the rotation, then 5 is added.
    EXPECT_THAT(rail->GetTransform().TransformPoint(Vector3::Forward()), IsNear(Vector3(7, 0, 0)));
}

}  // namespace
}  // namespace Korvel
