/*
 * Plays a whole sample level in simulated time and inspects its parts at two moments, shortly
 * after the start and shortly before the ride ends. The steps must keep their order, because each
 * RunFor goes on from where the last one stopped. Results are read straight from the placed
 * component data, where an index given to Placed picks one of several components of the same type.
 */
#include "components/cameras/basic_camera_component.h"
#include "components/collectables/collectable_behaviour.h"
#include "components/colliders/collider_component.h"
#include "components/movement/movement_module.h"
#include "components/presentation/effect_component.h"
#include "components/register_types.h"
#include "components/spawners/multiple_prefab_spawner_component.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "geometry/meshes/line_3d.h"
#include "support/level_test.h"

namespace Korvel::Core::Components {
namespace {

class SampleLevelTest : public Testing::LevelTest {
protected:
    SampleLevelTest() : LevelTest(RegisterComponentTypes) {}
};

TEST_F(SampleLevelTest, TheBallTakesEveryCoinAndTheFollowingCameraTakesOver) {
    const Ref<Camera> view = Spawn<Camera>(R"({"Camera": {}})");
    const Ref<Level> level = Assets().Load<Level>("samples/components/level");
    player = level->CreatePlayer(level->Name());
    player->LoadLevel(level);
    ASSERT_TRUE(RunUntil([&] { return player->IsLevelStarted(); }, 1));
    RunFor(0.5f);
    const Ref<Line3D> rail = Scene::FindComponent<Line3D>();
    ASSERT_TRUE(rail);
    EXPECT_GT(rail->GetRenderer().mesh->Data().TriangleCount(), 100);
    EXPECT_TRUE(Placed<BasicCameraData>(0).Active());

    const auto& coins = Placed<MultiplePrefabSpawnerData>().objects;
    ASSERT_EQ(coins.size(), 4u);
    // The ride takes 4 s; the ball enters the gate at about 3.7 s.
    RunFor(3.3f);
    for (const auto& coin : coins)
        EXPECT_TRUE(coin.instance.Cast<HyperCasualSetup::CollectableBehaviour>()->IsCollected());
    EXPECT_TRUE(Placed<BasicCameraData>(1).Active());
    EXPECT_EQ(CameraManager::Get(*player).ActiveCamera().Get(), &Placed<BasicCameraData>(1));
    // By now 0.5 + 3.3 = 3.8 s of the 4 s ride have passed, about 0.95 in normalized time. A
    // longer run could end the ride before these checks.
    EXPECT_LT(Placed<MovementModuleData>().GetNormalizedTime(0), 1);
    // The ball has reached the gate, and its confetti flies.
    EXPECT_TRUE(Placed<EffectComponentData>().effect.HasItem());
}

}  // namespace
}  // namespace Korvel::Core::Components
