/*
 * Walks a character into a step and follows the climb from the floor to the top. The fixture adds
 * nothing to the shared platformer world. Input drives the walk module until the climb module
 * takes control, and control returns to the walk once the climb has ended.
 */
#include "kits/platformer/movement/climb_from_corner.h"

#include "kits/platformer/platformer_world.h"

namespace Korvel::Platformer {
namespace {

class ClimbFromCornerTest : public Testing::PlatformerWorld {};

TEST_F(ClimbFromCornerTest, AWalkerAtAWallClimbsItByTheLowestSetupThatReachesTheTop) {
    // A step whose top is 1.5 above the floor, its wall at x = 1.
    Spawn(R"({"RigidBody2D": {"bodyType": "Static"}, "BoxCollider2D": {"size": [4, 1.5]}})",
          {.position = Vector3(3, 0.75f, 0)});
    // The last argument replaces the default modules, so index 0 is the walk, index 1 the climb,
    // and there is no jump. The setups are listed tallest first so that the sorting shows.
    Character2D& character =
        SpawnCharacter({0, 0.01f, 0}, "",
                       R"(, "ClimbFromCorner": {"setups": [{"maxHeight": 2, "climbedOffset": [1, 0.5], "duration": 0.3},
                                            {"maxHeight": 1, "climbedOffset": [1, 0.5], "duration": 0.3}]})",
                       R"("_moveModules": {"_objects": ["#:Side2DMove", "#:ClimbFromCorner"]})");
    auto& climb = *character.GetComponent<ClimbFromCorner>();
    EXPECT_EQ(climb.setups[0].maxHeight, 1) << "Sorted by height.";

    character.Input().MoveInput = {1, 0};
    ASSERT_TRUE(RunUntil([&] { return climb.CurrentMode() == ClimbFromCorner::Mode::Climbing; }, 3));
    EXPECT_EQ(character.CurrentMoveModuleIndex(), 1);
    // Kept because the climbed offset counts from here: an offset of 1 in x must end exactly 1
    // further along.
    const Vector3 hanging = character.Position();
    EXPECT_LT(hanging.x, 1);

    ASSERT_TRUE(RunUntil([&] { return climb.CurrentMode() == ClimbFromCorner::Mode::Climbed; }, 1));
    EXPECT_NEAR(character.Position().x, hanging.x + 1, 1e-3f);
    EXPECT_NEAR(character.Position().y, 1.5f, 0.1f) << "Standing on the step.";
    StepPhysics(2);
    EXPECT_EQ(climb.CurrentMode(), ClimbFromCorner::Mode::Disabled) << "Walking takes over.";
    EXPECT_EQ(character.CurrentMoveModuleIndex(), 0);
}

}  // namespace
}  // namespace Korvel::Platformer
