/*
 * Checks the mesh, bones and physics of a skinned line, and the rope that is laid out on top of
 * it. Setters only mark the line as changed, and a rebuild turns the settings into pieces and a
 * mesh, so tests call ReconstructImmediate before they look at the result. The line grows along
 * its local y axis, one bone per piece, with two vertices in each row. The rope drives the same
 * line through its own link bodies, whose transforms become the line's pieces.
 */
#include "geometry/meshes/line_renderer_plus.h"

#include <fstream>
#include <functional>
#include <tuple>

#include "engine/physics2d/joint_2d.h"
#include "engine/render/mesh.h"
#include "geometry/meshes/rope.h"
#include "geometry/meshes/rope_physics.h"
#include "geometry/register_types.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatNear;
using Testing::IsNear;

class LineRendererPlusTest : public Testing::WorldTest {
protected:
    LineRendererPlusTest() : WorldTest(RegisterGeometryTypes) {
        // The folder is set and the images written before a test loads a sprite, as the sprites
        // name their texture by a path within it. Whole, bottom and top share one texture; the
        // other image is there to break that rule.
        Assets().SetFolder(DataDirectory());
        std::ofstream(DataDirectory() / "tex.svg") << R"(<svg width="100" height="400"></svg>)";
        std::ofstream(DataDirectory() / "other.svg") << R"(<svg width="4" height="4"></svg>)";
        Assets().AddText("whole", R"({"type": "Sprite", "texture": "tex.svg"})");
        Assets().AddText("bottom", R"({"type": "Sprite", "texture": "tex.svg", "rect": [0, 0, 100, 200]})");
        Assets().AddText("top", R"({"type": "Sprite", "texture": "tex.svg", "rect": [0, 200, 100, 200]})");
    }

    /// A built line of `settings` on a skin whose material shows the test texture.
    LineRendererPlus& Line(std::string_view settings = R"("sprites": {"middle": "whole"})") {
        Ref<LineRendererPlus> line = Spawn<LineRendererPlus>(fmt::format(
            R"({{"SkinnedMeshRenderer": {{"material": {{"type": "Material", "texture": "tex.svg"}}}},
                 "LineRendererPlus": {{"skin": ".", {}}}}})",
            settings));
        // Builds at once, so that the tests need no frame to pass before they read the mesh.
        line->ReconstructImmediate();
        return *line;
    }
    // Returns a reference into the mesh of the skin, not a copy, so it shows what later rebuilds
    // write there.
    static const MeshData& MeshOf(const LineRendererPlus& line) { return line.Skin()->mesh->Data(); }
    /// The height of each row of vertices.
    static std::vector<float> Rows(const LineRendererPlus& line) {
        std::vector<float> rows;
        const auto& positions = MeshOf(line).positions;
        // The two vertices of a row have the same height, so every second one is enough.
        for (std::size_t i = 0; i < positions.size(); i += 2) rows.push_back(positions[i].y);
        return rows;
    }
    static std::vector<testing::Matcher<float>> Near(std::initializer_list<float> values) {
        std::vector<testing::Matcher<float>> matchers;
        for (const float value : values) matchers.push_back(FloatNear(value, 1e-5f));
        return matchers;
    }
};

TEST_F(LineRendererPlusTest, TheDefaultLineHasFiveBonesOneUnitApartThatKeepTheirBindPoses) {
    LineRendererPlus& line = Line();
    EXPECT_EQ(line.TotalLength(), 5);
    std::vector<std::string> names;
    for (const Ref<Transform>& piece : line.GetPieces()) names.push_back(piece->GetSceneObject().Name());
    EXPECT_THAT(names, ElementsAre("p 0", "p 1", "p 2", "p 3", "p 4"));
    EXPECT_EQ(line.GetPiece(3)->LocalPosition(), Vector3(0, 3, 0));
    EXPECT_EQ(line.Skin()->bones, line.GetPieces());

    line.SetWidth(2);  // rebuilds the mesh alone
    line.ReconstructImmediate();
    // Five and not ten: the second build has to replace the bind poses, not add to them.
    ASSERT_EQ(MeshOf(line).bindPoses.size(), 5u);
    // A bind pose takes the mesh into the space of its bone, so the place of piece 3 maps to zero.
    EXPECT_EQ(MeshOf(line).bindPoses[3].MultiplyPoint(Vector3(0, 3, 0)), Vector3::Zero());
    // The last vertex is at half the width of 2 and at the full length of 5.
    EXPECT_EQ(MeshOf(line).positions.back(), Vector3(1, 5, 0));
}

TEST_F(LineRendererPlusTest, RowsGoAtEveryStitchAndShareThemselvesBetweenNeighbouringBones) {
    LineRendererPlus& line =
        Line(R"("sprites": {"middle": "whole", "loopMiddle": true}, "pieceCount": 3, "stitchPositions": [0.5, 1])");
    // Stitch positions are fractions of a piece, so 0.5 and 1 give rows at the middle and the end
    // of pieces 1 and 2. Piece 0 has a row at its start and its end but none at 0.5.
    EXPECT_THAT(Rows(line), ElementsAreArray(Near({0, 1, 1.5f, 2, 2.5f, 3})));
    const auto& weights = MeshOf(line).boneWeights;
    struct Case {
        int row;
        std::array<int, 2> bones;
        std::array<float, 2> weights;
    } cases[] = {{0, {0, 0}, {0.5f, 0.5f}}, {2, {1, 2}, {1, 0}}, {3, {1, 2}, {0.5f, 0.5f}}, {5, {2, 2}, {0.5f, 0.5f}}};
    for (const Case& each : cases) {
        // Two vertices per row, so this is the first vertex of the row.
        const BoneWeight& weight = weights.at(static_cast<std::size_t>(2 * each.row));
        EXPECT_THAT(weight.bones, ElementsAre(each.bones[0], each.bones[1], 0, 0)) << each.row;
        EXPECT_THAT(weight.weights,
                    ElementsAre(FloatNear(each.weights[0], 1e-6f), FloatNear(each.weights[1], 1e-6f), 0, 0))
            << each.row;
    }
    line.SetQuality(LineRendererPlus::QualityMode::Bone4);
    line.ReconstructImmediate();
    // Vertex 4 opens row 2, at height 1.5. The reference taken before the rebuild is still used,
    // so the new weights have to land in the same mesh.
    EXPECT_THAT(weights[4].bones, ElementsAre(0, 1, 2, 0));  // half way along piece 1
    EXPECT_THAT(weights[4].weights, ElementsAre(0.25f, 0.5f, 0.25f, 0));
}

TEST_F(LineRendererPlusTest, AWalkAlongTheLineStopsAtItsTargetOrItsEnd) {
    const LineRendererPlus& line =
        Line(R"("sprites": {"middle": "whole"}, "pieceCount": 3, "stitchPositions": [0.5, 1])");
    // The target of 10 lies beyond the line and ends at 3. At the very end the walk stays on bone
    // 2 with a height of 1 and does not go on to a bone 3 that doesn't exist.
    for (const auto& [target, end] : {std::pair{2.2f, 2.2f}, {3.0f, 3.0f}, {10.0f, 3.0f}}) {
        LineRendererPlus::StichProgress walk(line.StitchPositions());
        while (walk.MoveProgress(target, line)) {
        }
        EXPECT_FLOAT_EQ(walk.offset, end) << target;
        EXPECT_EQ(walk.boneIndex, 2) << target;
        EXPECT_FLOAT_EQ(walk.Height(), end - 2) << target;
    }
}

TEST_F(LineRendererPlusTest, CapsShrinkToFitAndTheMiddleIsTiledOrStretched) {
    struct Case {
        std::string settings;
        std::vector<testing::Matcher<float>> rows;
    } cases[] = {
        // Caps 1.5 long each on a line of 1.5: both halved, no middle.
        {R"("sprites": {"middle": "whole", "bottom": "bottom", "top": "top"}, "width": 3, "pieceCount": 1,
            "pieceLength": 1.5)",
         Near({0, 0.75f, 0.75f, 1.5f})},
        // Tiles of 0.8 along a middle of 2.
        {R"("sprites": {"middle": "whole"}, "width": 0.8, "pieceCount": 1, "pieceLength": 2)",
         Near({0, 0.8f, 0.8f, 1.6f, 1.6f, 2})},
    };
    // Where two sprites meet there are two rows at one height, one that ends the first sprite and
    // one that starts the next. The last tile is cut at the end of the line: 1.6 to 2 is only half
    // of its 0.8.
    for (const Case& each : cases) EXPECT_THAT(Rows(Line(each.settings)), ElementsAreArray(each.rows)) << each.settings;
}

TEST_F(LineRendererPlusTest, SettingsAreKeptWithinTheirLeastValues) {
    LineRendererPlus& line = Line();
    line.SetPieceCount(0);
    line.SetWidth(0);
    line.SetPieceLength(-1);
    line.ReconstructImmediate();
    // Without the lower limits the mesh would have no bones or no extent. One piece at the least
    // length makes the total 0.001.
    EXPECT_EQ(line.PieceCount(), 1);
    EXPECT_EQ(line.Width(), 0.001f);
    EXPECT_EQ(line.TotalLength(), 0.001f);
}

TEST_F(LineRendererPlusTest, SettingAValueItAlreadyHasRebuildsNothing) {
    LineRendererPlus& line = Line(R"("sprites": {"middle": "whole", "bottom": "bottom"}, "stitchPositions": [0.5, 1])");
    const std::pair<std::string_view, std::function<void()>> settings[] = {
        {"stitch positions", [&] { line.SetStitchPositions(line.StitchPositions()); }},
        {"quality", [&] { line.SetQuality(line.Quality()); }},
        {"colours", [&] { line.SetHasColors(line.HasColors()); }},
        {"sprites", [&] { line.SetSpriteSet(LineRendererPlus::Sprites(line.SpriteSet())); }},
        {"width", [&] { line.SetWidth(line.Width()); }},
        {"piece length", [&] { line.SetPieceLength(line.PieceLength()); }},
        {"piece count", [&] { line.SetPieceCount(line.PieceCount()); }},
        {"one piece's length", [&] { line.SetPieceLength(2, line[2]); }},
    };
    for (const auto& [name, set] : settings) {
        set();
        // A line with nothing to rebuild is disabled, so Enabled tells whether a setter has asked
        // for a rebuild.
        EXPECT_FALSE(line.Enabled()) << name;
        // Clears a rebuild that was asked for by mistake, so that one failing setter doesn't fail
        // the ones after it.
        line.ReconstructImmediate();
    }
}

TEST_F(LineRendererPlusTest, InitializeLaysOnePieceBetweenEachTwoPoints) {
    LineRendererPlus& line = Line();
    line.Initialize({{0, 0}, {0, 2}, {3, 6}}, 0.5f);
    EXPECT_EQ(line.PieceCount(), 2);
    // The lengths are the distances between the points: 2, then the root of 3 * 3 + 4 * 4, which
    // is 5. Each piece sits on its first point and points its up axis at the next, here (3, 4) /
    // 5.
    EXPECT_EQ(line[0], 2);
    EXPECT_EQ(line[1], 5);
    EXPECT_EQ(line.Width(), 0.5f);
    EXPECT_EQ(line.GetPiece(1)->LocalPosition(), Vector3(0, 2, 0));
    EXPECT_THAT(line.GetPiece(1)->Up(), IsNear(Vector3(0.6f, 0.8f, 0)));

    // A line left unbuilt on creation gets its pieces too, even when their number is the one it has.
    const Ref<LineRendererPlus> unbuilt = Spawn<LineRendererPlus>(
        R"({"SkinnedMeshRenderer": {"material": {"type": "Material", "texture": "tex.svg"}},
            "LineRendererPlus": {"skin": ".", "sprites": {"middle": "whole"}, "reconstructOnAwake": false}})");
    // Six points need five pieces, the same number as the default. A check for a changed count
    // alone would leave this line without any.
    unbuilt->Initialize({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}, 1);
    EXPECT_EQ(unbuilt->GetPieces().size(), 5u);
}

TEST_F(LineRendererPlusTest, PhysicsGivesEachPieceABodyAndHingesItToTheNext) {
    LineRendererPlus& line = Line(R"("sprites": {"middle": "whole"}, "pieceCount": 3, "width": 2)");
    const auto pieces = line.AddPhysics({.pieceMass = 2, .thicknessMultiplayer = 0.5f, .pieceDrag = 0.1f});
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].body->Mass(), 2);
    // The collider is as wide as the line times the multiplier, 2 * 0.5 = 1. Centred at 0.5 with a
    // height of 2, it reaches half a unit past both ends of the piece.
    EXPECT_EQ(pieces[1].collider->Size(), Vector2(1, 2));
    EXPECT_EQ(pieces[1].collider->Offset(), Vector2(0, 0.5f));
    const Ref<HingeJoint2D> hinge = line.GetPiece(0)->GetComponent<HingeJoint2D>();
    EXPECT_EQ(hinge->connectedBody, pieces[1].body);
    // The hinge sits at the far end of its piece, where the next one begins. The last piece has
    // nothing to hold and gets no hinge.
    EXPECT_EQ(hinge->anchor, Vector2(0, 1));
    EXPECT_FALSE(line.GetPiece(2)->GetComponent<HingeJoint2D>());
}

TEST_F(LineRendererPlusTest, SettingsThatCantBeBuiltAreLoggedAndBuildNothing) {
    struct Case {
        std::string line, error;
    } cases[] = {
        {R"({"LineRendererPlus": {}})", "Skin must be set."},
        {R"({"SkinnedMeshRenderer": {}, "LineRendererPlus": {"skin": "."}})", "Material of skin must be set."},
        {R"({"SkinnedMeshRenderer": {"material": {"type": "Material", "texture": "tex.svg"}},
             "LineRendererPlus": {"skin": "."}})",
         "Middle sprite must be set."},
        {R"({"SkinnedMeshRenderer": {"material": {"type": "Material", "texture": "tex.svg"}},
             "LineRendererPlus": {"skin": ".", "sprites": {"middle": "whole", "top": "other.svg"}}})",
         "Textures of all sprites must be the same with main texture of material."},
    };
    // Each case meets the demands of the cases before it and fails the next one. Exactly one error
    // may be logged, so the first unmet demand ends the build and AddPhysics adds no error of its
    // own.
    for (const Case& each : cases) {
        const Ref<LineRendererPlus> line = Spawn<LineRendererPlus>(each.line);
        EXPECT_TRUE(line->AddPhysics({}).empty());
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr(each.error)));
        EXPECT_TRUE(line->GetPieces().empty());
    }
}

TEST_F(LineRendererPlusTest, ARopeOfThreeLinksLiesAlongXAndHangsTogether) {
    LineRendererPlus& line = Line();
    // The callback gives the rope its line and its physics, both of which SetLinkCount works on.
    Rope& rope = line.GetSceneObject().AddComponent<Rope>([&](Rope& added) {
        added.line = line;
        added.physics = line.GetSceneObject().AddComponent<RopePhysics>();
    });
    rope.SetLinkCount(3);
    // Three links of length 2 need four points and only two hinges.
    EXPECT_THAT(rope.pointPositions, ElementsAre(Vector2(0, 0), Vector2(2, 0), Vector2(4, 0), Vector2(6, 0)));
    EXPECT_EQ(line.Width(), 2);
    EXPECT_EQ(rope.physics->linkHinges.size(), 2u);
    EXPECT_EQ(rope.physics->linkHinges[1]->connectedBody, rope.physics->linkBodies[2]);
    EXPECT_EQ(rope.physics->linkCapsules[0]->Size(), Vector2(1, 2));
    EXPECT_THAT(line.GetPiece(2)->Position(), IsNear(Vector3(4, 0, 0)));

    // A new thickness lays the same links out again, however they have swung meanwhile.
    const auto links = [&] {
        const RopePhysics& physics = *rope.physics;
        // The tuple holds copies of the handles, so it keeps the old links for comparison even if
        // the rope replaces its own lists.
        return std::tuple(physics.linkObjects, physics.linkTransforms, physics.linkBodies, physics.linkCapsules,
                          physics.linkHinges);
    };
    const auto before = links();
    for (const float thickness : {0.5f, 0.25f, 2.0f}) {
        // Moves one link away and sets it in motion, so that a layout that only changes sizes
        // would be noticed below.
        rope.physics->linkTransforms[1]->SetLocalPosition({5, 5, 0});
        rope.physics->linkBodies[1]->SetVelocity({3, 0});
        rope.SetThickness(thickness);
        ASSERT_TRUE(links() == before) << thickness;
        // Equal handles alone don't show that the objects still exist, so each one is checked too.
        for (const Ref<SceneObject>& link : rope.physics->linkObjects) EXPECT_TRUE(link) << thickness;
        EXPECT_EQ(line.GetPieces(), rope.physics->linkTransforms) << thickness;
        EXPECT_EQ(line.Width(), 2 * thickness);
        EXPECT_EQ(rope.physics->linkCapsules[0]->Size(), Vector2(thickness, 2));
        EXPECT_THAT(line.GetPiece(1)->Position(), IsNear(Vector3(2, 0, 0)));
        EXPECT_EQ(rope.physics->linkBodies[1]->Velocity(), Vector2::Zero());
    }

    // One point can't carry two links, as three links took four points above. This leaves the rope
    // in a broken state, so it comes last. Just two errors are expected, the mismatch first.
    rope.physics->UpdatePoints({{0, 0}}, 1);
    rope.physics->Construct(2);
    rope.physics->useExternalTransforms = true;
    rope.physics->Construct(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("wont match"), testing::HasSubstr("external transform")));
}

}  // namespace
}  // namespace Korvel
