/*
 * Builds meshes from short JSON descriptions and checks them by volume, triangle count, bounds,
 * colours and error text. The tests pass only the keys that matter to a helper, which wraps them
 * in a mesh asset, loads it and hands back its data. Volume serves as the check on shape, because
 * holes and triangles that face inward upset it too.
 */
#include "engine/render/mesh.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using testing::HasSubstr;
using Testing::IsNear;

class ModelTest : public Testing::WorldTest {
protected:
    // The result refers to the data of the loaded mesh, so a test that means to change it takes a
    // copy first.
    const MeshData& Build(const std::string& keys) {
        return LoadText<Mesh>(R"({"type": "Mesh", )" + keys + "}")->Data();
    }
};

/// Right only for a closed surface whose triangles all face outward; measured from a point well off its centre.
float Volume(const MeshData& mesh) {
    // Each triangle forms a tetrahedron with this point, whose signed volume is a sixth of the
    // triple product. On a closed surface the parts outside cancel out. A missing face whose plane
    // runs through the point would add nothing and go unnoticed, hence a point away from the
    // centre.
    const auto corner = [&](int index) { return mesh.positions[index] - Vector3(3, 5, 7); };
    double volume = 0;
    for (const std::vector<int>& indices : mesh.subMeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            volume += Vector3::Dot(corner(indices[i]), Vector3::Cross(corner(indices[i + 1]), corner(indices[i + 2])));
        }
    }
    return static_cast<float>(volume / 6);
}

TEST_F(ModelTest, SolidsAreClosedFaceOutwardAndHaveTheirVolume) {
    constexpr float Pi = Math::Pi;
    // Volumes worked out by hand. The box with "round" 0.5 is a core of 1, six slabs that make 3,
    // twelve quarter cylinders and eight corners that form one ball. A "round" of 9 is cut to 1,
    // which leaves a ball. The tapered box is 3 / 3 * (4 + 1 + 2) = 7, whatever its lean. The tube
    // has 6 of straight length and 1.623 for its corner, the length of a quadratic curve, plus two
    // half balls. The last box has four mirrored copies, repeated at double size: 4 * (1 + 8).
    const std::pair<std::string, float> solids[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": 2, "round": 0.5)", 1 + 3 + 0.75f * Pi + Pi / 6},
        {R"("box": 2, "round": 9)", 4 * Pi / 3},
        {R"("box": [2, 3, 2], "taper": 0.5, "lean": [1, 0])", 7},
        {R"("sphere": [2, 4, 2])", 8 * Pi / 3},
        {R"("dome": [2, 1, 2])", 2 * Pi / 3},
        {R"("capsule": [2, 4])", 2 * Pi + 4 * Pi / 3},
        {R"("cylinder": [2, 1], "arc": 90)", Pi / 4},
        {R"("cone": [2, 3], "flat": true)", Pi},
        {R"("torus": [5, 1])", Pi * Pi},
        {R"("torus": [5, 1], "arc": 180)", Pi * Pi / 2 + Pi / 6},
        {R"("lathe": [[1, 0], [1, 1], [2, 1], [2, 0]], "closed": true)", 3 * Pi},
        {R"("extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2, "round": 0.05)", 6},
        {R"("star": [4, 2], "points": 6, "depth": 1)", 6},
        {R"("tube": [[0, 0, 0], [0, 4, 0], [4, 4, 0]], "thickness": 1, "round": 1)", 7.623f * Pi / 4 + Pi / 6},
        {R"("box": 1, "at": [2, 0, 2], "mirror": "xz", "repeat": {"count": 2, "scale": 2})", 4 * 9},
    };
    for (const auto& [keys, volume] : solids) {
        const MeshData& mesh = Build(keys + R"(, "detail": 4)");
        // Flat facets only approach a curved surface, so even at this raised detail the volume may
        // be off by 2%.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f) << keys;
        for (const Vector3 normal : mesh.normals) ASSERT_NEAR(normal.Magnitude(), 1, 1e-3f) << keys;
    }
}

TEST_F(ModelTest, PrimitivesKeepToTheirDocumentedTriangleCounts) {
    // No detail is given, so these counts hold for the default one. The sphere's 224 is what 16
    // sides and 8 rings come to: six bands of 32 and 16 at each pole.
    const std::pair<std::string, int> counts[] = {
        {R"("box": 1)", 12},
        {R"("box": 1, "round": 0.1)", 108},
        {R"("sphere": 1)", 224},
        {R"("dome": 1)", 128},
        {R"("capsule": [1, 2])", 256},
        {R"("cylinder": 1, "round": 0.1)", 192},
        {R"("torus": [2, 0.5])", 320},
        {R"("tube": [[0, 0, 0], [0, 1, 0]])", 120},
        {R"("plane": 1, "slices": 3)", 6},
    };
    for (const auto& [keys, count] : counts) EXPECT_EQ(Build(keys).TriangleCount(), count) << keys;
}

TEST_F(ModelTest, EnclosingPartsPlaceTheirContentsAndFillInWhatThoseLeaveOpen) {
    Assets().AddText("sign",
                     R"({"type": "Mesh", "parts": [{"quad": 2, "color": "#ff0000", "subMesh": 2}, {"quad": 2}]})");
    const MeshData& mesh = Build(R"("color": "#000000", "topColor": "#0000ff", "subMesh": 1,
                                    "parts": [{"mesh": "sign", "pivot": [0, -1, 0], "at": [5, 0, 0], "scale": 2}])");

    // The pivot puts the quad's lower edge at the origin. Doubled, the quad spans x from -2 to 2
    // and y from 0 to 4, and then moves 5 along x.
    EXPECT_THAT(mesh.CalculateBounds().Min(), IsNear(Vector3(3, 0, 0)));
    EXPECT_EQ(mesh.colors[0], Color::Red());
    // Vertices 4 to 7 belong to the second quad, which names no colour or submesh and so takes
    // both from outside: black at the bottom, blue at the top. The red quad keeps its own.
    EXPECT_EQ(mesh.colors[4], Color::Black());
    EXPECT_EQ(mesh.colors[7], Color::Blue());
    EXPECT_THAT(mesh.subMeshes, testing::ElementsAre(testing::SizeIs(0), testing::SizeIs(6), testing::SizeIs(6)));
}

TEST_F(ModelTest, AMorphBecomesABlendShape) {
    MeshData mesh =
        Build(R"("parts": [{"sphere": 1}, {"box": 1, "round": 0.1, "morph": {"Tall": {"box": [1, 4, 1]}}}])");
    ASSERT_EQ(mesh.blendShapes.size(), 1u);
    EXPECT_EQ(mesh.blendShapes[0].name, "Tall");

    // The offsets must cover the whole mesh, not just the part with the morph, as they are looked
    // up by the mesh's vertex index.
    for (int i = 0; i < mesh.VertexCount(); ++i) mesh.positions[i] += mesh.blendShapes[0].positionOffsets[i];
    EXPECT_THAT(mesh.CalculateBounds().Size(), IsNear(Vector3(1, 4, 1)));
}

TEST_F(ModelTest, MistakesAreReportedWithTheirPlace) {
    // Places are paths from the mesh's root, with parts and points counted from 0. The "Fine"
    // morph fails because a shape needs one offset for each vertex of its base, and another detail
    // gives another number of them.
    const std::pair<std::string, std::string> mistakes[] = {
        {R"("parts": [{"box": 1}, {"box": 1, "sphere": 1}])", "/parts/1/sphere"},
        {R"("parts": [{"tube": [[0, 0, 0]]}])", "/parts/0: a tube needs"},
        {R"("lathe": [[0, 0], [1]])", "/lathe/1: expected 2 or 3"},
        {R"("sphere": 1, "sides": 100000)", "\"sides\" must be"},
        {R"("box": 1, "repeat": {"count": 2000000000})", "too many vertices"},
        {R"("sphere": 1, "morph": {"Fine": {"detail": 2}})", "changes the number of vertices"},
    };
    for (const auto& [keys, message] : mistakes) {
        const auto build = [this, &keys = keys] { Build(keys); };
        EXPECT_THAT(build, testing::ThrowsMessage<AssetError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Korvel
