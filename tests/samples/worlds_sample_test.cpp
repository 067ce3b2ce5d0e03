#include <numbers>

#include "components/bodies/rope_2d_component.h"
#include "components/joints/hinge_joint_component.h"
#include "components/movement/movement_3d_component.h"
#include "components/movement/pose_to_pose_movement_component.h"
#include "components/platforms/polygon_component.h"
#include "components/tiles/tilemap_component.h"
#include "effects/bands/elastic_band.h"
#include "effects/bands/skinned_procedural.h"
#include "engine/assets/scene_load.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/physics3d/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "level/player/level_player.h"
#include "samples/register_types.h"
#include "samples/tap_to_drop.h"
#include "support/finger.h"
#include "support/level_test.h"
#include "support/near.h"

namespace Korvel::Core::Components {
namespace {

class WorldsSampleTest : public Testing::WorldTest {
protected:
    WorldsSampleTest() : WorldTest(RegisterSampleTypes) {}
};

TEST_F(WorldsSampleTest, TheSampleWorldPlaysItsRopeStructureMoversAndBand) {
    LoadScene("samples/worlds");
    const Ref<LevelPlayer> player = Scene::FindComponent<LevelPlayer>();
    ASSERT_TRUE(RunUntil([&] { return player->IsLevelStarted(); }, 5));
    RunFor(2);

    const auto rope = player->AllComponentsOfType<Rope2DComponentData>().at(0);
    ASSERT_EQ(rope->Bodies().size(), 3u);
    const auto hangers = rope->Bodies().back().body->GetSceneObject().GetComponents<HingeJoint2D>();
    EXPECT_EQ(hangers.size(), 1u);                           // the last piece holds the weight
    EXPECT_GT(rope->Bodies().back().body->Position().y, 0);  // and does not fall to the ground

    const auto hinge = player->AllComponentsOfType<HingeJointData>().at(0);
    ASSERT_TRUE(hinge->Joint());
    EXPECT_TRUE(hinge->Joint()->Enabled()) << "The hinge must hold the swinging beam until the weight falls on it.";
    EXPECT_GT(std::abs(hinge->Joint()->GetComponent<RigidBody2D>()->AngularVelocity()), 0.1f);

    const auto turns = player->AllComponentsOfType<PoseToPoseMovementComponentData>().at(0);
    ASSERT_EQ(turns->Objects().size(), 1u);
    EXPECT_GE(turns->Objects()[0].targetIndex, 0);  // its poses make a cycle, so it never stops
    const auto swing = player->AllComponentsOfType<Movement3DComponentData>().at(0);
    ASSERT_EQ(swing->Bodies().size(), 2u);
    EXPECT_GT(swing->Bodies()[1].rigidbody->GetTransform().Position().z, 0.5f);  // the second swings behind

    EXPECT_FALSE(player->AllComponentsOfType<TilemapComponentData>().at(0)->Renderers().data.size() == 0);
    const auto ground = player->AllComponentsOfType<PolygonComponentData>().at(0);
    const auto sections = ground->GetTransform()->GetSceneObject().GetComponentsInChildren<MeshRenderer>();
    ASSERT_EQ(sections.size(), 2u);  // the fill, and the grass along the outline
    EXPECT_GT(sections[1]->mesh->Data().positions.size(), 20u);
    const Ref<Fx::ElasticBand> band = Scene::FindComponent<Fx::ElasticBand>();
    // The end follows its object, a frame behind.
    EXPECT_LT(Vector2::Distance(band->Data()->EndPoint(), band->GetTransform().Position().XY()), 0.1f);
    EXPECT_EQ(band->Data()->StartPoint(), Vector2(5, 18.2f));  // The start hangs on the hook.
    EXPECT_GT(band->Data()->Masses()[4].center.y, 5) << "The band's middle fell from where the hook laid it.";
    EXPECT_GT(band->Graphics->Skin().Width(), 0);  // the strip shows
    EXPECT_EQ(band->Graphics->Skin().ControlTransforms().size(), band->Data()->Masses().size())
        << "The strip must have a bone for every mass to draw the whole band.";

    RunFor(8);
    ASSERT_TRUE(hinge->Joint()->Enabled()) << "The hinge broke with nobody touching the weight.";
    const Ref<Samples::TapToDrop> weight = Scene::FindComponent<Samples::TapToDrop>();
    ASSERT_TRUE(weight && weight->hint);
    EXPECT_TRUE(weight->hint->GetSceneObject().IsActiveInHierarchy());
    Testing::Tap(Camera::Main()->WorldToScreenPoint(weight->GetTransform().Position()).XY());
    EXPECT_TRUE(RunUntil([&] { return !hinge->Joint()->Enabled(); }, 3))
        << "The weight that a tap let fall didn't break the hinge.";
    EXPECT_FALSE(weight->hint->GetSceneObject().IsActiveInHierarchy()) << "The hint asks for a tap already made.";
}

// Wherever the beam is in its swing when the weight is tapped, the broken beam comes to rest in the tray under the
// hinge, clear of what stands on the ground, lying down or propped on the weight or a wall; never standing on its end.
TEST_F(WorldsSampleTest, TheBrokenBeamComesToRestLyingInTheTrayWheneverTheWeightIsTapped) {
    for (float wait = 0; wait < 30; wait += 1.25f) {
        LoadScene("samples/worlds");
        const Ref<LevelPlayer> player = Scene::FindComponent<LevelPlayer>();
        ASSERT_TRUE(RunUntil([&] { return player->IsLevelStarted(); }, 5));
        RunFor(wait);
        const Ref<Samples::TapToDrop> weight = Scene::FindComponent<Samples::TapToDrop>();
        Testing::Tap(Camera::Main()->WorldToScreenPoint(weight->GetTransform().Position()).XY());
        RunFor(8);

        const auto hinge = player->AllComponentsOfType<HingeJointData>().at(0);
        ASSERT_FALSE(hinge->Joint()->Enabled()) << "tapped after " << wait << " s";
        const Ref<RigidBody2D> beam = hinge->Joint()->GetComponent<RigidBody2D>();
        const float slope = std::abs(std::sin(beam->Rotation() * std::numbers::pi_v<float> / 180));
        EXPECT_LT(slope, 0.6f) << "The beam tapped after " << wait << " s stands at " << beam->Rotation()
                               << " degrees.";
        for (const Vector2 at : {beam->Position(), weight->GetComponent<RigidBody2D>()->Position()}) {
            EXPECT_NEAR(at.x, -4.2f, 2.3f) << "tapped after " << wait << " s";
            EXPECT_GT(at.y, 7.5f) << "tapped after " << wait << " s";
        }
    }
}

TEST_F(WorldsSampleTest, TheBandsEndStaysUnderTheFingerWhereverItIsDraggedAndTheBandStaysSmooth) {
    LoadScene("samples/worlds");
    RunFor(1);
    const Ref<Fx::ElasticBand> band = Scene::FindComponent<Fx::ElasticBand>();
    const std::vector<Fx::Mass>& masses = band->Data()->Masses();
    const Vector2 rest = band->GetTransform().Position().XY();
    const Vector2 hook = band->Data()->StartPoint();
    const Camera& camera = *Camera::Main();
    const auto pixelOf = [&](Vector2 at) { return camera.WorldToScreenPoint(Vector3(at, 0)).XY(); };
    // In degrees, the sharpest turn from one piece of the band to the next.
    const auto sharpestBend = [&] {
        float sharpest = 0;
        for (std::size_t i = 1; i + 1 < masses.size(); ++i) {
            const Vector2 in = masses[i].center - masses[i - 1].center, out = masses[i + 1].center - masses[i].center;
            if (in.Magnitude() < 1e-4f || out.Magnitude() < 1e-4f) continue;
            const float cosine = Vector2::Dot(in, out) / (in.Magnitude() * out.Magnitude());
            sharpest = std::max(sharpest, std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 180 / std::numbers::pi_v<float>);
        }
        return sharpest;
    };

    Testing::Finger finger;
    finger.Press(pixelOf(rest));
    // Off to the side, slack by the hook, up against it and back down: each time the end is under the finger, and
    // the band, held a moment, lies in a smooth line wherever it is long enough to show one past the ball.
    for (const Vector2 to : {rest + Vector2(-2.5f, 1), hook + Vector2(-1.5f, -1), hook + Vector2(-0.3f, -0.6f),
                             rest + Vector2(1, -0.5f)}) {
        finger.MoveTo(pixelOf(to), 15);
        EXPECT_THAT(band->Data()->EndPoint(), Testing::IsNear(to))
            << "The end lags the finger at " << to.x << ", " << to.y;
        RunFor(1);
        if (Vector2::Distance(to, hook) > 1.5f) {
            EXPECT_LT(sharpestBend(), 15) << "The band held at " << to.x << ", " << to.y << " has kinks.";
        }
    }
    const std::size_t middle = masses.size() / 2;
    const float share = float(masses.size() - 1 - middle) / float(masses.size() - 1);
    EXPECT_NEAR(Vector2::Distance(masses[middle].center, hook), Vector2::Distance(masses.front().center, hook) * share,
                0.5f)
        << "The band doesn't stretch evenly along its length.";

    // Pulled far out, to nearly three times its length at rest, the band stretches and the end stays under the finger.
    const Vector2 far = rest + Vector2(-5, -8);
    finger.MoveTo(pixelOf(far), 20);
    EXPECT_THAT(band->Data()->EndPoint(), Testing::IsNear(far)) << "The end lags a long pull.";
    RunFor(0.5f);
    EXPECT_THAT(band->Data()->EndPoint(), Testing::IsNear(far)) << "The end slips from the finger as the band is held.";
    EXPECT_LT(sharpestBend(), 15);

    finger.Release();
    RunFor(3);
    EXPECT_LT(Vector2::Distance(band->Data()->EndPoint(), rest), 0.1f);
}

}  // namespace
}  // namespace Korvel::Core::Components
