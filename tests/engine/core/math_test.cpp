/*
 * Checks the scalar, vector, quaternion, matrix, colour, bounds and ray functions, with an eye to
 * edges such as zero lengths, wrapped angles and numbers out of range. Results subject to rounding
 * are compared through two small predicates, Near and SameTurn, so that a failure can show both
 * operands; others must match exactly.
 */
#include "engine/core/math.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/math/formatters.h"

namespace Korvel {
namespace {

bool Near(Vector3 a, Vector3 b) {
    return Vector3::Approximately(a, b, 1e-3f);
}

bool SameTurn(Quaternion a, Quaternion b) {
    return Quaternion::Approximately(a, b);
}

TEST(Scalar, ConversionToIntegersSaturates) {
    EXPECT_EQ(Math::ToInt(-2.9f), -2);
    EXPECT_EQ(Math::ToInt(Math::NaN), 0);
    // This float is 2 to the power of 31, one more than an int holds. A plain cast would be
    // undefined, so the conversion has to clamp first.
    EXPECT_EQ(Math::ToInt(2147483648.0f), INT32_MAX);
    EXPECT_EQ(Math::FloorToInt(-Math::Infinity), INT32_MIN);
    EXPECT_EQ(Math::ToInt64(9223372036854775808.0), INT64_MAX);
    // Halves go to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(3.5f), 4);
}

TEST(Scalar, WrapsFromBelowZero) {
    EXPECT_EQ(Math::Repeat(-1, 4), 3);
    // 5 is one past the turning point at 4, so the result comes back to 3.
    EXPECT_EQ(Math::PingPong(5, 4), 3);
    EXPECT_EQ(Math::DeltaAngle(350, 10), 20);
    // The short way from 10 to 350 is -20 degrees, and half of it ends at 0 rather than 180.
    EXPECT_EQ(Math::LerpAngle(10, 350, 0.5f), 0);
}

TEST(Scalar, SmoothDampArrivesWithinItsSpeedLimitAndNeverOvershoots) {
    float position = 0, velocity = 0;
    for (int frame = 0; frame < 400; ++frame) {
        // The velocity is carried from frame to frame. At speed 5 a frame covers at most 0.1, so
        // ten units need at least 100 frames and 400 leave time to settle.
        const float next = Math::SmoothDamp(position, 10, velocity, 0.3f, 5, 0.02f);
        ASSERT_LE(next, 10);
        ASSERT_LE(next - position, 5 * 0.02f + 1e-4f);
        position = next;
    }
    EXPECT_NEAR(position, 10, 1e-3f);
}

TEST(Vector, ZeroHasNoDirection) {
    EXPECT_EQ(Vector3().Normalized(), Vector3());
    EXPECT_EQ(Vector3::Project({1, 2, 3}, {}), Vector3());
    EXPECT_EQ(Vector3::Angle({}, {-1, -1, -1}), 0);
    // A negative step moves away from the target, but with both points equal there is no direction
    // to take.
    EXPECT_EQ(Vector3::MoveTowards({1, 1, 1}, {1, 1, 1}, -1), Vector3::One());
}

TEST(Vector, AnglesAgreeWithRotations) {
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Down()), -90);
    // Length is blended along with direction: halfway between 1 and 3 it is 2.
    EXPECT_PRED2(Near, Vector3::Slerp({1, 0, 0}, {0, 3, 0}, 0.5f), Vector3(1, 1, 0).Normalized() * 2);
}

TEST(Quaternion, EulerTurnsAboutZThenXThenY) {
    EXPECT_PRED2(Near, Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    EXPECT_PRED2(Near, Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    // About Z, up turns to left; about X, left stays; about Y, left turns to forward. Another
    // order would give a different vector.
    EXPECT_PRED2(Near, Quaternion::Euler(90, 90, 90) * Vector3::Up(), Vector3::Forward());
    EXPECT_PRED2(Near, Quaternion::Euler(-10, 200, 30).EulerAngles(), Vector3(350, 200, 30));
    // At 90 degrees of pitch, yaw and roll turn about the same axis, and 120 can be written with
    // other angles. The rotations are compared for this reason, not the angles.
    for (const float pitch : {90.0f, -90.0f, 89.9f, 120.0f}) {
        const Quaternion rotation = Quaternion::Euler(pitch, 40, 15);
        EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler(rotation.EulerAngles()), rotation, 0.05f)) << pitch;
    }
}

TEST(Quaternion, SurvivesZeroAndParallelInputs) {
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion());
    // Up and down are parallel to the default up vector, and the empty up vector below gives no
    // help either. Turning a direction into its opposite has no unique axis, so one must be
    // chosen.
    for (const Vector3 direction : {Vector3::Up(), Vector3::Down(), Vector3::Back(), Vector3(1, 2, 3).Normalized()}) {
        EXPECT_PRED2(Near, Quaternion::LookRotation(direction) * Vector3::Forward(), direction);
        EXPECT_PRED2(Near, Quaternion::LookRotation(direction, {}) * Vector3::Forward(), direction);
        EXPECT_PRED2(Near, Quaternion::FromToRotation(direction, -direction) * direction, -direction);
    }
    // A quaternion of zeros acts as no rotation, so halfway from it to 90 degrees is 45.
    const Quaternion zero(0, 0, 0, 0), turn = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(zero * turn, turn);
    EXPECT_EQ(zero * Vector3::One(), Vector3::One());
    EXPECT_PRED2(SameTurn, Quaternion::Slerp(zero, turn, 0.5f), Quaternion::Euler(0, 45, 0));
}

TEST(Quaternion, BlendsTakeTheShorterArc) {
    // The short arc passes through 0 and spans 40 degrees: half of it leads to 370, which is 10,
    // and 15 degrees lead to 365, which is 5.
    const Quaternion from = Quaternion::Euler(0, 350, 0), to = Quaternion::Euler(0, 30, 0);
    EXPECT_PRED2(SameTurn, Quaternion::Lerp(from, to, 0.5f), Quaternion::Euler(0, 10, 0));
    EXPECT_PRED2(SameTurn, Quaternion::RotateTowards(from, to, 15), Quaternion::Euler(0, 5, 0));
}

TEST(Matrix, ComposesAndComesApart) {
    const Quaternion rotation = Quaternion::Euler(0, 90, 0);
    const Matrix4x4 matrix = Matrix4x4::TRS({1, 2, 3}, rotation, {-2, 3, 4});
    // Scale comes first, making z 4; the turn moves that to x; the translation then gives (1 + 4,
    // 2, 3).
    EXPECT_PRED2(Near, matrix.MultiplyPoint({0, 0, 1}), Vector3(5, 2, 3));
    EXPECT_PRED2(Near, (matrix.Inverse() * matrix).MultiplyPoint({7, 8, 9}), Vector3(7, 8, 9));
    EXPECT_PRED2(Near, matrix.LossyScale(), Vector3(-2, 3, 4));
    EXPECT_PRED2(SameTurn, matrix.Rotation(), rotation);
    // A flattened matrix has no inverse, and zero is the answer instead of infinities.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
    // With a 90 degree view and aspect 2, the far plane at depth 10 reaches 10 up and 20 sideways,
    // so this is its corner.
    EXPECT_PRED2(Near, Matrix4x4::Perspective(90, 2, 1, 10).MultiplyPoint({20, 10, 10}), Vector3::One());
}

TEST(Color, ReadsHexAndRoundTripsThroughHsv) {
    for (const char* hex : {"#ff8000ff", "#12c45680", "#3010e0ff", "#e01030ff", "#808080ff"}) {
        const Color color = Color::Parse(hex).value();
        const auto [h, s, v] = color.ToHsv();
        // Hue, saturation and value carry no alpha, so it is passed on separately. The grey case
        // has no hue and must still come back unchanged.
        EXPECT_EQ(Color::FromHsv(h, s, v, color.a).ToHex(), hex);
    }
    EXPECT_EQ(Color::Parse("#FF0000"), Color::Red());
    // A sign counts as a bad digit here, although general number parsers would accept it.
    for (const char* bad : {"", "ff00000", "#ff00", "#gg0000", "#-f0000"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

TEST(Bounds, AroundPointsSpansTheirExtremesAndNothingIsAZeroBoxAtTheOrigin) {
    const std::vector<Vector3> points{{1, -2, 3}, {-1, 4, 0}, {0, 0, 5}};
    const Bounds around = Bounds::Around(points);
    EXPECT_EQ(around.Min(), Vector3(-1, -2, 0));
    EXPECT_EQ(around.Max(), Vector3(1, 4, 5));
    EXPECT_EQ(Bounds::Around(std::vector<Vector3>{}), Bounds{});
}

TEST(Ray, MeetsBoxesAndPlanesOnlyAhead) {
    const Bounds box{{0, 0, 5}, {1, 1, 1}};
    // The box spans 4 to 6 along z. The distance is in world units, 4, although the direction has
    // length 2.
    EXPECT_EQ(box.Raycast({{}, {0, 0, 2}}), 4.0f);
    EXPECT_FALSE(box.Raycast({{}, Vector3::Back()}));
    EXPECT_FALSE(box.Raycast({{2, 0, 0}, Vector3::Forward()}));
    const Plane floor(Vector3::Up(), Vector3(0, -3, 0));
    EXPECT_EQ(floor.Raycast({{}, Vector3::Down()}), 3.0f);
    EXPECT_FALSE(floor.Raycast({{}, Vector3::Up()}));
}

}  // namespace
}  // namespace Korvel
