/*
 * Checks cubic 3D paths, and the axes built from a direction, against values worked out by hand.
 * Several tests use a straight path, on which distance is proportional to progress, so the end of
 * a move can be computed exactly. A walker spends its first move on starting, so a test either
 * makes one extra move or takes a walker that is already started. Walkers read the path at the
 * time of the call, which lets a test edit the path between two moves.
 */
#include <gtest/gtest.h>

#include "geometry/paths/axis.h"
#include "geometry/paths/bezier_path_3d.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using Testing::IsNear;
using Algorithm = BezierPath3D::NormalAlgorithmType;

/// Segments 3 long along `direction`, travelled at an even speed; each is estimated at 4.5.
BezierPath3D Straight(int segments, Vector3 direction = Vector3::Forward()) {
    // The estimate is the chord plus half the length of the control polygon: 3 + (1 + 1 + 1) / 2 =
    // 4.5.
    BezierPath3D path;
    for (int i = 0; i <= segments; ++i) {
        const Vector3 position = direction * (3.0f * i);
        // Controls one unit to each side cut the 3 units into thirds, which makes the position
        // linear in progress.
        path.Points().push_back({position, position - direction, position + direction});
    }
    return path;
}

// The move by 0 uses up the starting move, so the caller's next move already travels.
BezierPath3D::SegmentEnumerator Started(const BezierPath3D& path, int index = 0, float progress = 0) {
    BezierPath3D::SegmentEnumerator walker = path.GetEnumerator(1, index, progress);
    walker.MoveForward(0);
    return walker;
}

using BezierPathTest = Testing::WorldTest;

TEST_F(BezierPathTest, EvaluatesACubicAndWrapsTheLastSegmentOfAnOpenPath) {
    BezierPath3D path;
    path.Points() = {{{0, 0, 0}, {}, {0, 4, 0}}, {{4, 0, 0}, {4, 4, 0}, {4, -1, 0}}};

    // Halfway, the four control points weigh 1, 3, 3 and 1 eighths: x is (3 * 4 + 4) / 8 = 2 and y
    // is (3 * 4 + 3 * 4) / 8 = 3.
    EXPECT_THAT(path.Evaluate(0, 0.5f), IsNear(Vector3(2, 3, 0)));
    EXPECT_THAT(path.EvaluateDerivative(0, 0.5f), IsNear(Vector3(6, 0, 0)));
    EXPECT_THAT(path.EvaluateSecondDerivative(0, 0.5f), IsNear(Vector3(0, -24, 0)));
    // Index 1 is the segment from the last point back to the first. It leaves along the last right
    // control and ends at point 0, even though the path is open.
    EXPECT_THAT(path.EvaluateDirection(1, 0), IsNear(Vector3::Down()));
    EXPECT_THAT(path.Evaluate(1, 1), IsNear(Vector3::Zero()));
    EXPECT_THROW(path.Evaluate(4, 0), std::out_of_range);
    EXPECT_THROW(path.Evaluate(-1, 0), std::out_of_range);
}

TEST_F(BezierPathTest, MovesCrossSegmentsAndKeepWhatIsLeftOver) {
    using Walker = BezierPath3D::SegmentEnumerator;
    // Each case starts halfway along the middle one of three segments, with 6.75 of estimated
    // length on either side, so 8.75 forward runs out with 2 left over. Moves by percent count in
    // segments, so 0.5 reaches the next one. Moves by a small amount use the real speed of 3 per
    // segment, so 0.75 adds 0.25 to the progress.
    const struct {
        bool (Walker::*move)(float);
        float amount;
        bool onPath;
        int index;
        float progress, leftover;
    } cases[] = {
        {&Walker::MoveForward, 1.125f, true, 1, 0.75f, 0},
        {&Walker::MoveForward, 2.25f, true, 2, 0, 0},
        {&Walker::MoveForward, 6.75f, false, 2, 1, 0},
        {&Walker::MoveForward, 8.75f, false, 2, 1, 2},
        {&Walker::MoveNext, -4.5f, true, 0, 0.5f, 0},
        {&Walker::MoveBackward, 7.75f, false, 0, 0, 1},
        {&Walker::MoveForwardByPercent, 0.5f, true, 2, 0, 0},
        {&Walker::MoveBackwardByPercent, 1.75f, false, 0, 0, 0.25f},
        {&Walker::MoveBezierBySmallAmount, 0.75f, true, 1, 0.75f, 0},
        {&Walker::MoveBezierBySmallAmount, -6.5f, false, 0, 0, 2},
    };
    const BezierPath3D path = Straight(3);
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.amount);
        Walker walker = path.GetEnumerator(1, 1, 0.5f);
        EXPECT_TRUE((walker.*expected.move)(expected.amount));
        EXPECT_EQ(walker.Current().progress, 0.5f) << "the first move only starts";

        EXPECT_EQ((walker.*expected.move)(expected.amount), expected.onPath);
        EXPECT_EQ(walker.Current().index, expected.index);
        EXPECT_NEAR(walker.Current().progress, expected.progress, 1e-5f);
        EXPECT_NEAR(walker.Leftover(), expected.leftover, 1e-5f);
    }
}

TEST_F(BezierPathTest, AClosedPathHasOneSegmentMore) {
    BezierPath3D path = Straight(2);
    auto walker = Started(path);
    EXPECT_FLOAT_EQ(walker.CalculateTotalLength(), 9);
    walker.RollForth();
    EXPECT_EQ(walker.Current().index, 1);

    path.closed = true;
    // The closing segment has a chord of 6 and a control polygon of 1 + 8 + 1, hence 6 + 10 / 2 =
    // 11.
    EXPECT_FLOAT_EQ(walker.CalculateTotalLength(), 9 + 11);
    walker.RollForth();
    EXPECT_EQ(walker.Current().index, 2);
}

TEST_F(BezierPathTest, DegeneratePathsAreWalkedSafely) {
    BezierPath3D path = Straight(1);
    // A control lying on its point makes the derivative zero at the start, so there is no speed to
    // divide by. The expected progress is 0.45 over the estimated length of 4.5.
    path.Points()[0].rightControl = path.Points()[0].position;
    auto walker = Started(path);
    EXPECT_TRUE(walker.MoveBezierBySmallAmount(0.45f));
    EXPECT_FLOAT_EQ(walker.Current().progress, 0.1f);

    // One point leaves no segment: after the reset the first move still starts, and the moves
    // after it fail.
    path.Points().resize(1);
    walker.Reset();
    EXPECT_TRUE(walker.MoveBezierBySmallAmount(1));
    EXPECT_FALSE(walker.MoveBezierBySmallAmount(1));
    EXPECT_FALSE(walker.MoveBackward(1));
    EXPECT_EQ(walker.CalculateTotalLength(), 0);
}

TEST_F(BezierPathTest, NormalsRollTheShorterWayAndFlip) {
    BezierPath3D path = Straight(1);
    path.Points()[0].normalOffset = 350;
    path.Points()[1].normalOffset = 90;
    // From 350 to 90 the shorter way is up through 360 to 450, and a tenth of those 100 degrees
    // gives 360. Plain interpolation would give 324.
    EXPECT_FLOAT_EQ(path.EvaluateNormalOffset(0, 0.1f), 360);
    EXPECT_THAT(path.EvaluateNormal(0, 1), IsNear(Vector3::Left()));
    path.flipNormals = true;
    EXPECT_THAT(path.Clone()->EvaluateNormal(0, 1), IsNear(Vector3::Right()));
    path.normalAlgorithm = Algorithm::None;
    EXPECT_EQ(path.EvaluateNormal(0, 1), Vector3::Zero());
}

TEST_F(BezierPathTest, ReflectionNormalsReachTheEndAndFollowEdits) {
    BezierPath3D path = Straight(1);
    path.normalAlgorithm = Algorithm::IterativeReflectionAlgorithm;
    EXPECT_THAT(path.EvaluateNormal(0, 1), IsNear(Vector3::Right()));

    // The points are replaced after normals were already evaluated, so normals kept from the old
    // shape would still point right here.
    path.Points() = Straight(1, Vector3::Right()).Points();
    EXPECT_THAT(path.EvaluateNormal(0, 0.5f), IsNear(Vector3::Back()));
}

TEST_F(BezierPathTest, ReflectionNormalsHaveNoSeamOnATwistedLoop) {
    BezierPath3D path;
    path.Points() = {{{0, 0, 0}}, {{4, 0, 0}}, {{4, 0, 4}}, {{4, 4, 4}}, {{0, 4, 4}}, {{-2, 1, 3}}};
    path.closed = true;
    path.normalAlgorithm = Algorithm::IterativeReflectionAlgorithm;
    path.UpdateControlsForAuto();

    // Segment 5 closes the loop, so its end and the start of segment 0 are the same place and need
    // the same normal.
    EXPECT_THAT(path.EvaluateNormal(5, 1), IsNear(path.EvaluateNormal(0, 0)));
    auto walker = Started(path);
    for (Vector3 last = walker.CurrentNormal(); walker.MoveForwardByPercent(0.05f); last = walker.CurrentNormal()) {
        EXPECT_LT(Vector3::Angle(last, walker.CurrentNormal()), 20);
    }
}

TEST_F(BezierPathTest, AutomaticControlsFollowTheNeighbours) {
    BezierPath3D path;
    path.Points() = {{{0, 0, 0}}, {{1, 0, 0}}, {{3, 0, 0}}};
    path.UpdateControlsForAuto();
    // The first point has no neighbour on its left, yet its left control is still set slightly off
    // the point.
    EXPECT_THAT(path.Points()[0].leftControl, IsNear(Vector3(-0.003f, 0, 0)));
    // Each control lies 0.3 of the way to the neighbour on its side: 1 - 0.3 * 1 and 1 + 0.3 * 2.
    EXPECT_THAT(path.Points()[1].leftControl, IsNear(Vector3(0.7f, 0, 0)));
    EXPECT_THAT(path.Points()[1].rightControl, IsNear(Vector3(1.6f, 0, 0)));
}

TEST(AxisTest, RightPointsLeftAndUpdateStaysUpright) {
    Axis axis(Vector3::Forward(), Vector3::Up());
    EXPECT_THAT(axis.Convert({2, 1}), IsNear(Vector3(-2, 1, 0)));

    axis.Update({0, 0.6f, 0.8f});
    EXPECT_THAT(axis.up, IsNear(Vector3(0, 0.8f, -0.6f)));
    EXPECT_THAT(axis.WorldToLocal(axis.LocalToWorld({1, 2, 3})), IsNear(Vector3(1, 2, 3)));

    // A direction straight up leaves no upward part to stay upright with, so fixed axes are
    // expected, and right is now the positive x.
    axis.Update(Vector3::Up());
    EXPECT_EQ(axis.up, Vector3::Back());
    EXPECT_EQ(axis.right, Vector3::Right());
}

}  // namespace
}  // namespace Korvel
