/*
 * Tests that a curve evaluates what `EnsureInit` last built, not its keys as they stand.
 */
#include "animation/curve.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"

namespace Korvel::Animation {
namespace {

TEST(CurveTest, EvaluatesWhatWasLastBuiltFromItsKeys) {
    Curve curve({{0, 0, 0, 0}, {2, 4, 0, 0}});
    EXPECT_THROW(curve.Evaluate(1), InvalidOperation);
    curve.EnsureInit();
    EXPECT_EQ(curve.Evaluate(1), 2);

    curve.Keys().back().value = 8;
    // Without `true` an existing build is kept, so time 3, past the last key, still gives the old
    // 4.
    curve.EnsureInit();
    EXPECT_EQ(curve.Evaluate(3), 4);
    curve.EnsureInit(true);
    EXPECT_EQ(curve.Evaluate(3), 8);

    curve.UpdateKeys(KeyframeCurve::Linear(0, 0, 5, 10));
    // Rising 10 in 5 seconds makes both tangents 2.
    EXPECT_EQ(curve.Keys().back(), Keyframe(5, 10, 2, 2));
    EXPECT_EQ(curve.TotalTime(), 5);
}

TEST(CurveTest, AnEmptyCurveIsValidButHasNoLength) {
    EXPECT_FALSE(Curve().IsValid());
    EXPECT_TRUE(Curve::New().IsValid());
    EXPECT_THROW(Curve::New().TotalTime(), std::out_of_range);
}

}  // namespace
}  // namespace Korvel::Animation
