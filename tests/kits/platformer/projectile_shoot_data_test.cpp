/*
 * Checks the launch velocities worked out for projectiles, without a world or physics steps. A
 * shot's settings, gravity and a target relative to the start go in; a velocity and a success flag
 * come out. Results are verified by following the parabola to the target's distance, by their
 * direction and size, or by failure where no shot within the settings can reach.
 */
#include "kits/platformer/projectiles/projectile_shoot_data.h"

#include <cmath>

#include <gtest/gtest.h>

namespace Korvel::Platformer {
namespace {

using Mode = ProjectileShootData::AimMode;

constexpr float Gravity = -10;

/// Where a shot at `velocity` is when it has come `x` along.
float HeightAt(Vector3 velocity, float x) {
    // The horizontal speed is constant, so it gives the time: 8 along at a speed of 4 takes 2 s.
    // It must not be zero.
    const float time = x / velocity.x;
    return velocity.y * time + Gravity * time * time / 2;
}

TEST(ProjectileShootDataTest, AimedShotsReachTheirTarget) {
    const Vector3 target{8, 2, 0};
    for (const ProjectileShootData& data : {
             ProjectileShootData{.speed = 15, .angle = 80, .reduceRate = 0, .aimMode = Mode::ReduceAngleChooseSlower},
             ProjectileShootData{.speed = 15, .angle = 80, .reduceRate = 0, .aimMode = Mode::ReduceAngleChooseFaster},
             ProjectileShootData{.speed = 30, .angle = 45, .reduceRate = 0, .aimMode = Mode::ReduceSpeed},
             ProjectileShootData{.speed = 30, .angle = 20, .reduceRate = 1, .aimMode = Mode::RelativeHeight},
         }) {
        Vector3 velocity;
        ASSERT_TRUE(data.TryCalculatingVelocity(velocity, Gravity, target, false)) << int(data.aimMode);
        // The solution isn't compared with fixed numbers, so any velocity whose path passes
        // through the target is accepted.
        EXPECT_NEAR(HeightAt(velocity, target.x), target.y, 1e-3f) << int(data.aimMode);
    }

    // The slower choice is the steeper one.
    Vector3 slower, faster;
    ProjectileShootData data{.speed = 15, .angle = 80, .aimMode = Mode::ReduceAngleChooseSlower};
    data.TryCalculatingVelocity(slower, Gravity, target, false);
    data.aimMode = Mode::ReduceAngleChooseFaster;
    data.TryCalculatingVelocity(faster, Gravity, target, false);
    // Less speed along the ground means a longer flight and a higher arc, so the slopes tell the
    // two solutions apart.
    EXPECT_GT(slower.y / slower.x, faster.y / faster.x);
}

TEST(ProjectileShootDataTest, FacingLeftMirrorsAndTargetsBehindFail) {
    const ProjectileShootData fixed{.speed = 10, .angle = 30, .aimMode = Mode::FixedValues};
    Vector3 velocity;
    // The two flags are facing left and clamping. The target is relative to the shooter, so one at
    // -5 is in front of a shooter that faces left.
    ASSERT_TRUE(fixed.TryCalculatingVelocity(velocity, Gravity, {-5, 0, 0}, true, false));
    EXPECT_NEAR(velocity.x, -10 * std::cos(30 * Math::Deg2Rad), 1e-5f);
    EXPECT_NEAR(velocity.y, 10 * std::sin(30 * Math::Deg2Rad), 1e-5f);
    EXPECT_FALSE(fixed.TryCalculatingVelocity(velocity, Gravity, {5, 0, 0}, true, false));
    // Clamping doesn't help against a target behind: the call still fails.
    EXPECT_FALSE(fixed.TryCalculatingVelocity(velocity, Gravity, {-5, 0, 0}, false, true));
}

TEST(ProjectileShootDataTest, UnreachableTargetsFailOrClampToFiniteShots) {
    // At speed 5 and 45 degrees a shot comes 25 / 10 = 2.5 far on level ground, so 100 is out of
    // reach.
    const Vector3 far{100, 0, 0};
    for (const Mode mode :
         {Mode::ReduceAngleChooseSlower, Mode::ReduceAngleChooseFaster, Mode::ReduceSpeed, Mode::RelativeHeight}) {
        const ProjectileShootData data{.speed = 5, .angle = 45, .reduceRate = 0.5f, .aimMode = mode};
        Vector3 velocity;
        EXPECT_FALSE(data.TryCalculatingVelocity(velocity, Gravity, far, false)) << int(mode);
        ASSERT_TRUE(data.TryCalculatingVelocity(velocity, Gravity, far, true)) << int(mode);
        EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y)) << int(mode);
        // The relative height mode is left out, as its clamped shot isn't held to the given speed
        // here.
        if (mode != Mode::RelativeHeight) {
            EXPECT_LE(velocity.Magnitude(), 5 + 1e-4f) << int(mode);
        }
    }

    // An angle mode clamps to the given angle at the given speed.
    const ProjectileShootData angled{.speed = 5, .angle = 45, .reduceRate = 0.5f};
    Vector3 velocity;
    angled.TryCalculatingVelocity(velocity, Gravity, far, true);
    // At 45 degrees both parts of the velocity are equal.
    EXPECT_NEAR(velocity.x, velocity.y, 1e-4f);
}

TEST(ProjectileShootDataTest, TheSpeedModeKeepsWithinItsBounds) {
    const ProjectileShootData data{.speed = 30, .angle = 45, .reduceRate = 0.9f, .aimMode = Mode::ReduceSpeed};
    Vector3 velocity;
    // A target 1 away needs a speed of only about 3.2 at 45 degrees, while the rate of 0.9 allows
    // nothing below 30 * 0.9 = 27. Clamping then gives that lower bound.
    EXPECT_FALSE(data.TryCalculatingVelocity(velocity, Gravity, {1, 0, 0}, false)) << "Too slow for the bounds.";
    ASSERT_TRUE(data.TryCalculatingVelocity(velocity, Gravity, {1, 0, 0}, true));
    EXPECT_NEAR(velocity.Magnitude(), 27, 1e-3f);

    float value = 5;
    // Returns whether the value was within the range and also pulls it to the nearest bound, here
    // from 5 to 2.
    EXPECT_FALSE(ProjectileShootData::Inside(value, 0, 2));
    EXPECT_EQ(value, 2);
    EXPECT_EQ((ProjectileShootData::Results{1, 2.5f}.ToString()), "(1, 2.5)");
}

}  // namespace
}  // namespace Korvel::Platformer
