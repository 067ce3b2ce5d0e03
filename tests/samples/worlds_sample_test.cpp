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

    RunFor(8);
    ASSERT_TRUE(hinge->Joint()->Enabled()) << "The hinge broke with nobody touching the weight.";
    const Ref<Samples::TapToDrop> weight = Scene::FindComponent<Samples::TapToDrop>();
    ASSERT_TRUE(weight && weight->hint);
    EXPECT_TRUE(weight->hint->GetSceneObject().IsActiveInHierarchy());
    Testing::Tap(Camera::Main()->WorldToScreenPoint(weight->GetTransform().Position()).XY());
    EXPECT_TRUE(RunUntil([&] { return !hinge->Joint()->Enabled(); }, 3))
        << "The weight that a tap let fall didn't break the hinge.";
    EXPECT_FALSE(weight->hint->GetSceneObject().IsActiveInHierarchy()) << "The hint asks for a tap already made.";

    // The beam and the weight come to rest in the tray under the hinge, clear of what stands on the ground.
    RunFor(4);
    const Ref<RigidBody2D> beam = hinge->Joint()->GetComponent<RigidBody2D>();
    for (const Vector2 at : {beam->Position(), weight->GetComponent<RigidBody2D>()->Position()}) {
        EXPECT_NEAR(at.x, -4.5f, 2.1f);
        EXPECT_GT(at.y, 7.5f);
    }
}

TEST_F(WorldsSampleTest, AFingerStretchesTheBandAndLetsItSpringBack) {
    LoadScene("samples/worlds");
    RunFor(1);
    const Ref<Fx::ElasticBand> band = Scene::FindComponent<Fx::ElasticBand>();
    const Vector2 rest = band->GetTransform().Position().XY();
    const Camera& camera = *Camera::Main();
    const Vector2 handle = camera.WorldToScreenPoint(band->GetTransform().Position()).XY();

    Testing::Finger finger;
    finger.Press(handle).MoveBy({-60, -120}, 20);
    RunFor(0.5f);
    const Vector2 stretched = band->Data()->EndPoint();
    EXPECT_GT(Vector2::Distance(stretched, rest), 2) << "The band's end didn't follow the finger.";
    EXPECT_NEAR(Vector2::Distance(band->Data()->Masses()[5].center, band->Data()->StartPoint()),
                Vector2::Distance(stretched, band->Data()->StartPoint()) * 4 / 9, 0.5f)
        << "The band doesn't stretch evenly along its length.";

    finger.MoveBy({-300, -500}, 20);
    RunFor(0.5f);
    EXPECT_LE(Vector2::Distance(band->Data()->EndPoint(), rest), 2.45f) << "A long pull took the band over the scene.";

    finger.Release();
    RunFor(3);
    EXPECT_LT(Vector2::Distance(band->Data()->EndPoint(), rest), 0.1f);
}

}  // namespace
}  // namespace Korvel::Core::Components
