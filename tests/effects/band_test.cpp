/*
 * Checks the skinned strip mesh and the elastic bands that are drawn with it. A strip builds a row
 * of bones and a mesh with four vertices a piece, and builds it again when a setting really
 * changes. A band is a row of masses joined by springs, whose two ends are pinned while the inner
 * ones are stepped. The component ties them together: it moves the band's end with its object,
 * updates the masses and puts the strip's bones on them.
 */
#include "effects/bands/elastic_band.h"
#include "effects/bands/skinned_procedural.h"
#include "effects/register_types.h"
#include "engine/physics3d/physics3d.h"
#include "engine/scene/transform.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Korvel::Fx {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Testing::IsNear;

class BandTest : public Testing::WorldTest {
protected:
    BandTest() : WorldTest(RegisterEffectTypes) {}

    SkinnedProcedural& Strip(std::string_view settings) {
        // The settings stand inside the component's braces, so an empty string leaves every
        // setting at its default.
        return *Spawn<SkinnedProcedural>(fmt::format(R"({{"SkinnedProcedural": {{{}}}}})", settings));
    }
};

TEST_F(BandTest, AStripHasOneBoneAPieceAndAMeshThatStartsAtZero) {
    SkinnedProcedural& strip = Strip("");
    strip.ReConstruct();
    ASSERT_EQ(strip.ControlTransforms().size(), 10u);
    std::vector<std::string> names;
    for (const auto& piece : strip.pieces) names.push_back(piece.tr->GetSceneObject().Name());
    EXPECT_EQ(names.front(), "0");
    EXPECT_EQ(names.back(), "9");
    // Bone i sits i piece lengths along y: 9 * 0.5 = 4.5.
    EXPECT_EQ(strip.pieces[9].tr->LocalPosition(), Vector3(0, 4.5f, 0));
    EXPECT_EQ(&strip.Skin()->GetSceneObject(), &strip.pieces[0].tr->GetSceneObject());

    SkinnedProcedural& three = Strip(R"("numberOfPieces": 3, "pieceLength": 1, "width": 2)");
    three.ReConstruct();
    const MeshData& mesh = three.Skin()->mesh->Data();
    // The strip is centred on its bones, so a width of 2 reaches from -1 to 1.
    EXPECT_EQ(mesh.positions[0], Vector3(-1, 0, 0));
    EXPECT_EQ(mesh.positions[2].y, 0.75f);  // the first piece starts where its bone is
    // Three pieces of four vertices end at index 11; the last two form the far edge, at 3 * 1.
    EXPECT_EQ(mesh.positions[10].y, 3);
    EXPECT_EQ(mesh.positions[11].y, 3);
    // Twelve vertices in rows of two make six rows with five quads between them, which take 5 * 6
    // = 30 indices. Whatever follows is 0, and triangles with three equal corners draw nothing.
    EXPECT_THAT(std::vector<int>(mesh.subMeshes[0].begin() + 30, mesh.subMeshes[0].end()), Each(0));
    EXPECT_EQ(mesh.boneWeights[4].bones[0], 0);
    EXPECT_EQ(mesh.boneWeights[4].bones[1], 1);
    // Vertices near a joint are shared between the two bones so that the strip bends there; the
    // weights add up to 1.
    EXPECT_THAT(mesh.boneWeights[4].weights, ElementsAre(0.8f, testing::FloatNear(0.2f, 1e-6f), 0, 0));
    EXPECT_TRUE(mesh.colors.empty());  // until it is given a colour, it shows its material alone
}

TEST_F(BandTest, TheStripBuilderMakesAMeshForARendererWithoutOne) {
    SkinnedMeshRenderer& skin = SceneObject::Create("Skin").AddComponent<SkinnedMeshRenderer>();
    SkinnedProcedural::InputParams params{.boneWidth = 1, .pieceLength = 1};
    const auto build = [&](bool useColor) {
        return SkinnedProcedural::ReconstructMesh(
            skin, 2, [](int) { return 1.0f; }, params, useColor, Color::Red());
    };
    EXPECT_EQ(build(false), 2);
    Step();
    ASSERT_TRUE(skin.mesh);
    // Two pieces of four vertices.
    EXPECT_EQ(skin.mesh->Data().VertexCount(), 8);
    EXPECT_TRUE(skin.mesh->Data().colors.empty());

    // This reference doesn't keep the mesh alive, so it can show below that the mesh goes with its
    // renderer.
    const Ref<Mesh> made = skin.mesh;
    build(true);
    // A later build fills the mesh that is there and doesn't replace it.
    EXPECT_EQ(skin.mesh, made);
    EXPECT_THAT(made->Data().colors, ElementsAreArray(std::vector(8, Color::Red())));

    DestroyImmediately(&skin.GetSceneObject());
    Step();
    EXPECT_FALSE(made) << "The renderer keeps the mesh made for it, and nothing else does.";
}

TEST_F(BandTest, AStripsColourComesFromContentSurvivesACopyAndCountsWhenItIsTheDefault) {
    SkinnedProcedural& given = Strip(R"("numberOfPieces": 2, "color": "#ff0000")");
    EXPECT_EQ(given.GetColor(), Color::Red());
    given.ReConstruct();
    EXPECT_THAT(given.Skin()->mesh->Data().colors, ElementsAreArray(std::vector(8, Color::Red())));

    SkinnedProcedural& source = Strip(R"("numberOfPieces": 2)");
    source.ReConstruct();
    source.SetColor(Color::Green());
    // The version rises when a mesh is written, so an unchanged one proves that the copy's rebuild
    // left the source alone.
    const int sourceVersion = source.Skin()->mesh->Version();
    const Ref<SkinnedProcedural> copy = Instantiate(Ref(&source));
    // Any setting that rebuilds would do: the copy must then write a mesh of its own, in the
    // colour it took over.
    copy->SetWidth(1);
    EXPECT_THAT(copy->Skin()->mesh->Data().colors, ElementsAreArray(std::vector(8, Color::Green())));
    EXPECT_EQ(copy->Skin()->mesh->Data().positions[1].x, 0.5f);
    EXPECT_EQ(source.Skin()->mesh->Version(), sourceVersion) << "The copy built into its source's mesh.";

    SkinnedProcedural& grey = Strip(R"("numberOfPieces": 2)");
    grey.ReConstruct();
    // Setting a colour counts even if it equals the default; comparing the two values would
    // wrongly leave the mesh without colours.
    grey.SetColor(SkinnedProcedural::DefaultColor);
    EXPECT_THAT(grey.Skin()->mesh->Data().colors, ElementsAreArray(std::vector(8, SkinnedProcedural::DefaultColor)));
}

TEST_F(BandTest, StripSettingsRebuildOnlyWhenTheyReallyChange) {
    SkinnedProcedural& strip = Strip(R"("numberOfPieces": 1)");
    strip.ReConstruct();
    // One piece is too few for a strip, so neither bones nor a renderer are made.
    EXPECT_TRUE(strip.pieces.empty());
    EXPECT_FALSE(strip.Skin());
    strip.SetColor(Color::Red());  // kept for the first build

    strip.SetNumberOfPieces(2);
    ASSERT_EQ(strip.pieces.size(), 2u);
    EXPECT_THAT(strip.Skin()->mesh->Data().colors, Each(Color::Red()));
    strip.SetNumberOfPieces(5);
    EXPECT_EQ(strip.pieces.size(), 5u);
    EXPECT_THAT(strip.Skin()->mesh->Data().colors, Each(Color::Red()));
    const int version = strip.Skin()->mesh->Version();
    // A difference of 0.005 is taken for no change: the old value stays and the mesh isn't
    // written.
    strip.SetTextureScale(1.005f);
    EXPECT_EQ(strip.TextureScale(), 1);
    EXPECT_EQ(strip.Skin()->mesh->Version(), version);
    strip.SetWidth(0.5f);
    EXPECT_EQ(strip.Skin()->mesh->Data().positions[1].x, 0.25f);
}

TEST_F(BandTest, ALinearBandIsLaidBetweenItsAnchorsAndItsSpringsPushBothWays) {
    LinearElasticBandData band(Vector3(7, 1, 0),
                               ElasticBandSettings{.width = 10, .numberOfSpring = 5, .springConstant = 3});
    ASSERT_EQ(band.Masses().size(), 5u);
    // The resting length is 10 / 5 = 2, and the middle one of five masses lies two of these from
    // the end at zero.
    EXPECT_EQ(band.Masses()[2].center, Vector2(4, 0));
    EXPECT_EQ(band.StartPoint(), Vector2::Zero());
    EXPECT_EQ(band.EndPoint(), Vector2(7, 1));
    ASSERT_EQ(band.Springs().size(), 4u);
    EXPECT_EQ(band.Springs()[3].restingLength, 2);

    band.Masses()[1].center = {1, 0};  // three apart, one more than at rest: pulled together
    band.Masses()[2].center = {4, 0};
    // Stiffness times stretch: 3 * (3 - 2) = 3, directed from mass 1 to mass 2.
    EXPECT_THAT(band.GetSpringForce(1), IsNear(Vector2(3, 0)));
    // Two masses in one place have no direction between them; the force must be zero and not the
    // result of dividing by a zero length.
    band.Masses()[2].center = band.Masses()[1].center;
    EXPECT_EQ(band.GetSpringForce(1), Vector2::Zero());

    // The scale falls evenly from 1 to 0.8 as the drag goes from 0 to 10000, so 5000 gives 0.9.
    // Outside that range it is clamped.
    for (const auto& [drag, scale] :
         {std::pair{-5.0f, 1.0f}, {0.0f, 1.0f}, {5000.0f, 0.9f}, {10000.0f, 0.8f}, {20000.0f, 0.8f}})
        EXPECT_FLOAT_EQ(AElasticBandData::GetDragScale(drag), scale) << drag;
}

TEST_F(BandTest, ABandMadeFromSeparateValuesDragsAsOneMadeFromSettings) {
    // The fraction and the high speed below make a lost half visible: cut to 2500, the drag would
    // leave the speed about 0.01 off, and the comparison is exact.
    constexpr float drag = 2500.5f;
    const Vector3 anchor(4, 0, 0);
    const ElasticBandSettings settings{.width = 4, .mass = 1, .numberOfSpring = 4, .springConstant = 1, .drag = drag};
    const auto speedAfterAStep = [](AElasticBandData&& band) {
        // Mass 1 is an inner one; the ends are pinned and would show nothing.
        band.Masses()[1].velocity = {1000, 0};
        band.Update(0.1f);
        return band.Masses()[1].velocity.x;
    };
    EXPECT_EQ(speedAfterAStep(LinearElasticBandData(anchor, 1, 4, 4, 1, 0, drag)),
              speedAfterAStep(LinearElasticBandData(anchor, settings)));
    EXPECT_EQ(speedAfterAStep(CircularElasticBandData(anchor, 1, 4, 4, 1, 0, drag)),
              speedAfterAStep(CircularElasticBandData(anchor, settings)));
}

TEST_F(BandTest, ABandStepsItsInnerMassesOnly) {
    Physics3D::SetGravity({0, -10, 0});
    LinearElasticBandData band(
        Vector3(8, 0, 0),
        ElasticBandSettings{.width = 10, .numberOfSpring = 5, .springConstant = 1, .gravityScale = 1});
    // The neighbours are at their resting length of 2, so the springs add nothing and only gravity
    // and this velocity count.
    band.Masses()[2].velocity = {0, 1};
    band.Update(0.1f);
    EXPECT_EQ(band.Masses()[0].center, Vector2(8, 0));
    EXPECT_EQ(band.Masses()[4].center, Vector2(0, 0));
    // Gravity moves it directly, then its own velocity.
    EXPECT_THAT(band.Masses()[2].center, IsNear(Vector2(4, -1 + 0.1f)));
}

TEST_F(BandTest, ABandFollowsItsObjectAndSnapsBackForTenFrames) {
    const Ref<ElasticBand> band = Spawn<ElasticBand>(R"({"ElasticBand": {"AnchorPoint": "#Anchor",
        "setting": {"width": 4, "numberOfSpring": 4, "springConstant": 5}, "isSnapToAnchor": true},
        "children": {"Anchor": {}}})");
    ASSERT_TRUE(band->Graphics);
    EXPECT_EQ(band->Graphics->GetSceneObject().Name(), "Graphic Root");
    band->GetTransform().SetPosition({3, 2, 0});
    Step();
    EXPECT_EQ(band->Data()->EndPoint(), Vector2(3, 2));

    // The flag must hold through ten steps and clear itself on the tenth. Meanwhile the masses and
    // the bones all lie on the start point.
    band->isSnapTriggered = true;
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_TRUE(band->isSnapTriggered) << frame;
        Step();
        for (const Mass& mass : band->Data()->Masses()) EXPECT_EQ(mass.center, band->Data()->StartPoint());
        for (const auto& bone : band->Graphics->Skin().ControlTransforms())
            EXPECT_EQ(bone->Position().XY(), band->Data()->StartPoint());
    }
    EXPECT_FALSE(band->isSnapTriggered);
    // With the snap over, the band's end is back at its object.
    Step();
    EXPECT_EQ(band->Data()->EndPoint(), Vector2(3, 2));
}

TEST_F(BandTest, BonesBeyondTheLastMassGoOnTheLastMass) {
    const Ref<ElasticBand> band = Spawn<ElasticBand>(R"({"ElasticBand": {"AnchorPoint": "#Anchor",
        "setting": {"width": 4, "numberOfSpring": 4, "springConstant": 5}}, "children": {"Anchor": {}}})");
    band->GetTransform().SetPosition({3, 2, 0});
    Step(2);

    const std::vector<Vector2>& masses = band->Data()->Points();
    const auto bones = band->Graphics->Skin().ControlTransforms();
    ASSERT_EQ(masses.size(), 4u);
    ASSERT_EQ(bones.size(), 10u);
    // Ten bones for four masses: bones 0 to 3 take their own mass, and 4 to 9 gather on mass 3
    // instead of reading past the end.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        EXPECT_EQ(bones[i]->Position().XY(), masses[std::min<std::size_t>(i, 3)]) << i;
    }
}

}  // namespace
}  // namespace Korvel::Fx
