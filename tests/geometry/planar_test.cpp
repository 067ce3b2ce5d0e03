/*
 * Checks the flat geometry helpers and the triangulator built for outlines given as lists of
 * points. Clockwise is the positive direction throughout: such outlines have a positive area, and
 * so do the triangles cut from them. Small shapes are compared with exact indices, and a set of
 * random polygons then checks that the triangles cover the whole outline in every mode.
 */
#include <random>

#include <gmock/gmock.h>

#include "geometry/planar/geometry_utils.h"
#include "geometry/planar/rect_utilities.h"
#include "geometry/planar/triangulator.h"

namespace Korvel {
namespace {

using namespace GeometryUtils;
using testing::ElementsAre;
using Outline = std::vector<Vector2>;
using Mode = Triangulator::Mode;

const Outline ClockwiseSquare{{0, 0}, {0, 1}, {1, 1}, {1, 0}};

TEST(GeometryUtilsTest, LinesProjectAndCross) {
    float t = 0;
    // The point is clamped to the end of the segment, while the rate is not: 1.5 says that the
    // projection lies past the end.
    EXPECT_EQ(NearestPointToLine(Vector2(0, 0), {2, 0}, {3, 1}, t), Vector2(2, 0));
    EXPECT_EQ(t, 1.5f);
    EXPECT_EQ(LineToPointDistanceSqr(Vector3(), {0, 0, 4}, {0, 3, 1}, t), 9);

    EXPECT_EQ(LineIntersectionPoint({0, 0}, {2, 0}, {1, -1}, {1, 1}), Vector2(1, 0));
    EXPECT_EQ(LineIntersectionRate({1, 0}, {2, 0}, {1, -1}, {1, 1}), 0);
    // Parallel lines never meet, so the rate is infinite.
    EXPECT_TRUE(std::isinf(LineIntersectionRate({0, 0}, {0, 2}, {1, -1}, {1, 1})));
    EXPECT_TRUE(PointLineRightSide({0, 0}, {1, 0}, {0, 1}));
}

TEST(GeometryUtilsTest, TheNearestPointNamesASegmentOrAVertex) {
    const Outline corner{{0, 0}, {2, 0}, {2, 2}};
    const auto nearest = [&](Vector2 point, bool closed) {
        int index1 = 0;
        int index2 = 0;
        const Vector2 found = NearestPointToPolygon(corner, point, closed, index1, index2);
        return std::tuple(found, index1, index2);
    };
    // The point is equally far from both segments, and the first one is named.
    EXPECT_EQ(nearest({1, 1}, false), std::tuple(Vector2(1, 0), 0, 1));
    // When a vertex is nearest, the first index names it and the second is -1.
    EXPECT_EQ(nearest({3, -1}, false), std::tuple(Vector2(2, 0), 1, -1));
    // Only a closed outline has the side from point 2 back to point 0.
    EXPECT_EQ(nearest({0, 2}, true), std::tuple(Vector2(1, 1), 2, 0));
}

TEST(GeometryUtilsTest, OutlinesHaveAnAreaACentreAndAnInside) {
    EXPECT_EQ(CalculateArea(ClockwiseSquare, 0, 4), 1);
    // The arguments are a first index and a count, so this is the triangle of points 1, 2 and 3.
    // Starting at 2, three points would run past the last one, which throws.
    EXPECT_EQ(CalculateArea(ClockwiseSquare, 1, 3), 0.5f);
    EXPECT_EQ(CalculateCenterOfMass(ClockwiseSquare, 0, 4), Vector2(0.5f, 0.5f));
    EXPECT_THROW(CalculateArea(ClockwiseSquare, 2, 3), std::out_of_range);
    // A point on the edge counts as inside.
    EXPECT_TRUE(IsInsideQuad({0, 0}, {0, 1}, {1, 1}, {1, 0}, {0.5f, 0}));
    EXPECT_FALSE(IsInsideQuad({0, 0}, {0, 1}, {1, 1}, {1, 0}, {0.5f, 1.1f}));
    // The bottom left corner has a uniform y of 1, so y grows downwards within a rectangle.
    EXPECT_EQ(RectUtilities::RectToUniform({1, 2, 3, 4}, RectUtilities::BottomLeft({1, 2, 3, 4})), Vector2(0, 1));
}

TEST(GeometryUtilsTest, ARayHitsTheNearestSideOfARectangle) {
    const Rect rect(0, 0, 4, 2);
    Vector2 hit;
    EXPECT_TRUE(RayIntersectsRect({{5, 0.5f}, {-1, 0}}, rect, hit));
    EXPECT_EQ(hit, Vector2(4, 0.5f));
    // From inside, the ray leaves through y = 2 after one unit, before it could reach x = 4.
    EXPECT_TRUE(RayIntersectsRect({{2, 1}, {1, 1}}, rect, hit));
    EXPECT_EQ(hit, Vector2(3, 2));
    EXPECT_FALSE(RayIntersectsRect({{5, 1}, {1, 0}}, rect, hit));
    // A miss clears the hit left by the call before.
    EXPECT_EQ(hit, Vector2::Zero());
}

TEST(TriangulatorTest, EarClippingWindsClockwiseFromEitherDirection) {
    Triangulator triangulator;
    EXPECT_THAT(triangulator.Triangulate(ClockwiseSquare), ElementsAre(0, 1, 2, 2, 3, 0));
    // The indices refer to the outline in the caller's order, and are listed so that the triangles
    // are still clockwise.
    EXPECT_THAT(triangulator.Triangulate(Outline{{0, 0}, {1, 0}, {1, 1}, {0, 1}}), ElementsAre(3, 2, 1, 1, 0, 3));
    EXPECT_THAT(triangulator.Triangulate(Outline{{0, 0}, {1, 0}}), ElementsAre());
    EXPECT_THAT(triangulator.Points(), ElementsAre());

    const Outline crossed{{0, 0}, {4, 0}, {4, 4}, {-1, -2}, {-2, 0}};
    const std::vector<int> partial = triangulator.Triangulate(crossed);
    // An outline that crosses itself may be given up halfway: five corners would take nine
    // indices, but whole triangles are still returned.
    ASSERT_THAT(partial.size(), testing::AnyOf(3, 6));
    EXPECT_GT(CalculateArea(Outline{crossed[partial[0]], crossed[partial[1]], crossed[partial[2]]}, 0, 3), 0);
}

TEST(TriangulatorTest, MidpointsFanConvexPiecesAndReportCutEdges) {
    Triangulator triangulator;
    triangulator.Points() = ClockwiseSquare;
    // The centre comes after the four corners as point 4, and each side makes one triangle with
    // it.
    EXPECT_THAT(triangulator.Triangulate(Mode::GenerateMidpoints), ElementsAre(4, 1, 2, 4, 2, 3, 4, 3, 0, 4, 0, 1));
    EXPECT_THAT(triangulator.ExtraPoints(), ElementsAre(Vector2(0.5f, 0.5f)));

    triangulator.Points() = {{0, 0}, {0, 3}, {1, 3}, {1, 2}, {3, 2}, {3, 0}};
    triangulator.Triangulate(Mode::GenerateMidpoints);
    EXPECT_THAT(triangulator.ExtraPoints(), ElementsAre(Vector2(0, 1), Vector2(1.4f, 1), Vector2(0.5f, 2.25f)));
    // Point 6 is the first extra point. It lies on the side from corner 0 to corner 1, at 1 of its
    // 3 units.
    EXPECT_THAT(triangulator.ExtraEdges(), ElementsAre(testing::FieldsAre(6, 0, 1, testing::FloatEq(1 / 3.0f))));
}

TEST(TriangulatorTest, EveryModeCoversRandomSimplePolygonsExactly) {
    // A fixed seed repeats the same polygons on each run, so a reported round can be found again.
    std::mt19937 random(7);
    const auto between = [&](float min, float max) { return std::uniform_real_distribution(min, max)(random); };
    Triangulator triangulator;

    for (int round = 0; round < 300; ++round) {
        const int corners = 4 + round % 20;
        Outline outline;
        for (int i = 0; i < corners; ++i) {
            // A corner moves by at most 0.8 of its slot, so the angles keep their order and the
            // outline can't cross itself. The minus sign makes it clockwise.
            const float angle = -2 * Math::Pi * (i + between(0, 0.8f)) / corners;
            outline.push_back(Vector2(std::cos(angle), std::sin(angle)) * between(1, 6));
        }
        for (const Mode mode : {Mode::Simple, Mode::GenerateMidpoints, Mode::GenerateConnectedMidpoints}) {
            // This has to be a reference: the midpoint modes add points to the triangulator's
            // list, and the indices refer to them. The outline itself stays unchanged for the next
            // mode.
            Outline& points = triangulator.Points() = outline;
            const std::vector<int>& indices = triangulator.TriangulateDirect(mode);
            float covered = 0;
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                const Outline triangle{points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]};
                // A flipped triangle could cancel out an overlap in the sum, so the sign is
                // checked for each one.
                EXPECT_GT(CalculateArea(triangle, 0, 3), -1e-3f);  // Nearly straight corners are not cut.
                covered += CalculateArea(triangle, 0, 3);
            }
            EXPECT_NEAR(covered, CalculateArea(outline, 0, corners), 1e-3f) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace Korvel
