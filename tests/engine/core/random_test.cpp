/*
 * Checks that random draws can be repeated from a saved state and are spread evenly over ranges
 * and shapes. The first test uses the shared generator within a World; the others make their own.
 */
#include "engine/core/random.h"

#include <map>

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace Korvel {
namespace {

TEST(Random, ARestoredStateRepeatsItsDraws) {
    World world;
    Random::Seed(7);
    // The state is saved before the first draw, so restoring it must bring that same draw again.
    const RandomGenerator saved = Random::State();
    const float first = Random::Value();
    EXPECT_NE(Random::Value(), first);
    Random::SetState(saved);
    EXPECT_EQ(Random::Value(), first);
    EXPECT_NE(RandomGenerator(8).Value(), first);
}

TEST(Random, IntegersCoverTheirRangeEvenly) {
    RandomGenerator random;
    std::map<int, int> counts;
    // The upper end is excluded, leaving three values with about 1000 draws each.
    for (int draw = 0; draw < 3000; ++draw) ++counts[random.Range(-1, 2)];
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 1000, 100);
    EXPECT_EQ(counts.size(), 3u);
    EXPECT_EQ(random.Range(5, 5), 5);
    // The width of this range does not fit an int.
    EXPECT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(Random, PointsFillTheirShapeEvenly) {
    RandomGenerator random;
    int nearCircleCentre = 0, nearSphereCentre = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        nearCircleCentre += random.InsideUnitCircle().Magnitude() < 0.5f;
        nearSphereCentre += random.InsideUnitSphere().Magnitude() < 0.5f;
    }
    // Half the radius covers a quarter of a circle's area but only an eighth of a sphere's volume.
    EXPECT_NEAR(nearCircleCentre, 4000 / 4, 100);
    EXPECT_NEAR(nearSphereCentre, 4000 / 8, 100);
}

}  // namespace
}  // namespace Korvel
