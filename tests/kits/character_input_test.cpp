/*
 * Checks the input record of a character, with its button edges and target position, and the
 * lookup of modules and animations by hash. A button compares its present value with its previous
 * one, so `UpdateAction` creates an edge and `Consumed` ends it while the value stays.
 */
#include "kits/input/character_input.h"

#include <gtest/gtest.h>

#include "kits/input/character_mappings.h"

namespace Korvel {
namespace {

TEST(CharacterInputTest, ANewRecordAimsAtTheOriginUntilItsTargetIsRemoved) {
    CharacterInput input;
    EXPECT_EQ(input.Actions().Count(), 3);
    EXPECT_EQ(input.Axises().Count(), 0);
    EXPECT_TRUE(input.HasTargetPosition());
    EXPECT_EQ(input.TargetPosition(), Vector3::Zero());

    input.SetTargetPosition({1, 2, 3});
    input.RemoveTarget();
    EXPECT_FALSE(input.HasTargetPosition());
    // Removing the target marks x as NaN and leaves z as it was. NaN is unequal even to itself, so
    // the check needs `isnan`.
    EXPECT_TRUE(std::isnan(input.TargetPosition().x));
    EXPECT_EQ(input.TargetPosition().z, 3);
}

TEST(CharacterInputTest, ButtonsShowOneEdgeForEachChange) {
    CharacterInput input;
    // Index 5 lies beyond the three buttons of a new record, so the write makes the array grow.
    input.UpdateAction(5, true);
    EXPECT_EQ(input.Actions().Count(), 9);
    EXPECT_TRUE(input.Actions()[5].Down());
    input.Consumed();
    EXPECT_FALSE(input.Actions()[5].Down());
    EXPECT_TRUE(input.Actions()[5].Value());
    input.UpdateAction(5, false);
    EXPECT_TRUE(input.Actions()[5].Up());
    input.Consumed();
    EXPECT_FALSE(input.Actions()[5].Up());

    // Reading far beyond the array is harmless; the jump has an index of its own.
    EXPECT_FALSE(input.Actions()[1000].Value());
    // The jump is a field outside the array, so its index must not make the array grow: the count
    // stays at 9.
    input.UpdateAction(CharacterInput::JUMP_ACTION_ID, true);
    EXPECT_TRUE(input.Jump.Down());
    EXPECT_EQ(input.Actions().Count(), 9);

    input.MoveInput = {1, 0.5f};
    input.Consumed();
    EXPECT_EQ(input.MoveInput, Vector2(1, 0.5f));
    input.Reset();
    EXPECT_EQ(input.MoveInput, Vector2());
    // Both values are cleared, so a reset while jump is held leaves no "up" edge behind.
    EXPECT_FALSE(input.Jump.Value() || input.Jump.PreviousValue());
    // A reset record has no target, unlike a new one, which aims at the origin.
    EXPECT_FALSE(input.HasTargetPosition());
}

TEST(CharacterMappingsTest, TheFirstMatchWinsAndDurationsAreWrittenOnEveryCall) {
    CharacterMappings mappings;
    mappings.modules = {{.hash = MappingHash("walk")}, {.hash = MappingHash("run")}, {.hash = MappingHash("walk")}};
    EXPECT_EQ(mappings.GetModuleIndex(MappingHash("walk")), 0);
    EXPECT_EQ(mappings.GetModuleIndex(MappingHash("fly")), CharacterMappings::NotFound);

    mappings.animations.resize(1);
    mappings.animations[0].hash = MappingHash("hit");
    mappings.animations[0].track = 2;
    mappings.animations[0].spliter.divisions.resize(2);
    int track = 0;
    const AnimationSplitDurations durations{MappingHash("hit"), {0.5f, 0.25f}};
    ASSERT_TRUE(mappings.GetAnimation(nullptr, durations, track));
    EXPECT_EQ(track, 2);
    EXPECT_EQ(mappings.animations[0].spliter.divisions[1].duration, 0.25f);
    // One duration for two divisions is an error, not a partial write that passes unnoticed.
    EXPECT_THROW(mappings.GetAnimation(nullptr, {MappingHash("hit"), {1}}, track), std::out_of_range);
    EXPECT_EQ(mappings.GetAnimation(nullptr, MappingHash("miss"), track), CharacterMappings::NotFound);
    // A miss overwrites the track with -1, so the 2 found earlier can't be taken for a result.
    EXPECT_EQ(track, -1);
}

}  // namespace
}  // namespace Korvel
