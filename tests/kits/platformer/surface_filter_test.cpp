#include "kits/platformer/movement/surface_filter.h"

#include "engine/physics2d/collider_2d.h"
#include "kits/platformer/platformer_world.h"

namespace Korvel::Platformer {
namespace {

class SurfaceFilterTest : public Testing::PlatformerWorld {};

TEST_F(SurfaceFilterTest, AShortLossOfGroundIsBridgedAndALongerOneIsNot) {
    Character2D& character = SpawnCharacter({0, 0.01f, 0});
    RunPhysicsFor(0.2f);
    ASSERT_TRUE(character.OnGround());
    const Ref<BoxCollider2D> floor = Scene::FindComponent<BoxCollider2D>();
    character.Input().MoveInput = {0.1f, 0};

    floor->SetEnabled(false);
    StepPhysics(2);
    EXPECT_TRUE(character.OnGround()) << "Within the tolerance.";
    StepPhysics(2);
    EXPECT_FALSE(character.OnGround());
    floor->SetEnabled(true);
}

TEST_F(SurfaceFilterTest, WallsCeilingsAndLayersAreToldApartByTheirNormals) {
    const Ref<RigidBody2D> wall =
        Spawn<RigidBody2D>(R"({"RigidBody2D": {"bodyType": "Static"}, "BoxCollider2D": {"size": [1, 4]}})",
                           {.position = Vector3(1, 2, 0)});
    Character2D& character = SpawnCharacter({0, 0.01f, 0});
    character.Input().MoveInput = {1, 0};
    RunPhysicsFor(0.5f);

    Vector2 point, normal;
    EXPECT_EQ(character.FindWallTop(point, normal), wall);
    EXPECT_NEAR(normal.x, -1, 1e-3f);
    EXPECT_GT(point.y, 0.5f) << "The highest of the wall's contacts.";
    Vector2 groundNormal;
    EXPECT_TRUE(character.FindGround(groundNormal));
    EXPECT_NEAR(groundNormal.y, 1, 1e-3f);
    EXPECT_EQ(character.FindCeiling(point, normal), wall) << "Off the ground slopes, the wall is what is left.";
    EXPECT_EQ(character.FindGroundOnDirection({1, 0}, point, normal), wall) << "The contact that faces against x.";

    EXPECT_TRUE(character.IsTouchingLayers(1));
    EXPECT_FALSE(character.IsTouchingLayers(2));
    EXPECT_TRUE(SurfaceFilter::Default().IsGroundNormal({0.6f, 0.8f}));
    EXPECT_FALSE(SurfaceFilter::Default().IsGroundNormal({0.8f, 0.6f}));
}

}  // namespace
}  // namespace Korvel::Platformer
