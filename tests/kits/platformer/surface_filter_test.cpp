/*
 * Puts characters into a live physics scene, lets the simulation run, then asks what they stand
 * on, run into or could land on, and checks the answers against the geometry. The tests share one
 * world fixture and each spawns its own character. Contacts come from stepping physics, so it has
 * to run before the first query. The last test uses the same setup to check the walk animation.
 */
#include "kits/platformer/movement/surface_filter.h"

#include "animation/a_animation.h"
#include "engine/physics2d/collider_2d.h"
#include "kits/platformer/movement/side_2d_move.h"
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

    // With its collider off, the floor gives no more contacts. The tolerance must outlast two
    // steps and be spent by the fourth.
    floor->SetEnabled(false);
    StepPhysics(2);
    EXPECT_TRUE(character.OnGround()) << "Within the tolerance.";
    StepPhysics(2);
    EXPECT_FALSE(character.OnGround());
    floor->SetEnabled(true);
}

TEST_F(SurfaceFilterTest, WallsCeilingsAndLayersAreToldApartByTheirNormals) {
    // Centred at x = 1 and 1 wide, the wall has its left face at x = 0.5, in the way of a
    // character walking right from 0, so the normal there points to -x.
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
    // Steepness is judged by the normal's angle from straight up: y = 0.8 is a slope of about 37
    // degrees, y = 0.6 one of about 53, and the default limit lies between.
    EXPECT_TRUE(SurfaceFilter::Default().IsGroundNormal({0.6f, 0.8f}));
    EXPECT_FALSE(SurfaceFilter::Default().IsGroundNormal({0.8f, 0.6f}));
}

}  // namespace
}  // namespace Korvel::Platformer

namespace Korvel::Platformer {
namespace {

TEST_F(SurfaceFilterTest, ARoundBodyFeelsForGroundStraightDownWithHalfItsWidth) {
    // The offset lifts the circle by its radius, which puts the object's origin at its lowest
    // point, the feet.
    Character2D& ball = *Spawn<Character2D>(R"({"Character2D": {"_body": "."}, "RigidBody2D": {},
                                               "CircleCollider2D": {"radius": 0.5, "offset": [0, 0.5]}})",
                                            {.position = Vector3(0, 0.01f, 0)});
    RunPhysicsFor(0.2f);
    RayHit2D hit;
    // Feet a unit above the floor: its circle of half its width comes down that far before it meets the floor.
    EXPECT_TRUE(ball.FindGroundAtPosition({3, 1}, 2, hit));
    EXPECT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 1, 0.05f);

    // Sunk into the floor there is no room.
    EXPECT_FALSE(ball.FindGroundAtPosition({3, -0.3f}, 2, hit));
}

TEST_F(SurfaceFilterTest, AWalkSpeedOfZeroPlaysTheWalkStill) {
    Character2D& character = SpawnCharacter({0, 0.01f, 0}, R"(, "_animation": "#:AnimatorAdapter")",
                                            R"(, "AnimatorAdapter": {"animator": ".", "animations": ["idle", "walk"]},
             "Animator": {"controller": {"states": {"idle": {"loop": true}, "walk": {"loop": true}}}})");
    // Index 1 below is "walk" in the animations list. Zero speed must freeze that state, not fall
    // back to "idle".
    character.GetComponent<Side2DMove>()->walkSpeed = 0;
    RunPhysicsFor(0.2f);
    character.Input().MoveInput = {1, 0};
    StepPhysics(3);
    const Ref<Animation::AnimationState> walk = character.Animation()->GetCurrent();
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->animationId, 1);
    EXPECT_EQ(walk->Speed(), 0);
}

}  // namespace
}  // namespace Korvel::Platformer
