/*
 * Checks how sprites are laid along a polygon's outline: which points count as corners, which way
 * the runs between them face, and how many quads a run gets. A test loads a PolygonVisualizer from
 * settings text, draws an outline with it through the fixture's module, and reads the result in
 * three places: the points in Cache(), the runs in Segments() and the mesh in the builder. Module
 * and builder are shared by all the draws of a test, so the builder is cleared before each one and
 * the points and runs are read before the next.
 */
#include <fstream>

#include "geometry/polygons/polygon_visualizer.h"
#include "geometry/register_types.h"
#include "support/near.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using Module = PolygonCalculatorEdgeCornerModule;
using Type = Module::CornerEdgeType;

class PolygonSkinningTest : public Testing::WorldTest {
protected:
    PolygonSkinningTest() : WorldTest(RegisterGeometryTypes) {
        // Names such as one.svg are looked up in this folder, so it has to be the directory that
        // the files below are written to.
        Assets().SetFolder(DataDirectory());
        // The stream is a temporary that closes at the end of its statement, so the file is
        // complete on disk before a test loads it. At 100 pixels to the unit, the two sprites are
        // one and two units wide.
        std::ofstream(DataDirectory() / "one.svg") << R"(<svg width="100" height="100"></svg>)";
        std::ofstream(DataDirectory() / "two.svg") << R"(<svg width="200" height="100"></svg>)";
    }

    // The settings land between the braces of a JSON object, so they must be bare members joined
    // by commas. The doubled braces come out of fmt as single ones.
    const PolygonVisualizer& Visualizer(std::string_view settings) {
        return *LoadText<PolygonVisualizer>(fmt::format(R"({{"type": "PolygonVisualizer", {}}})", settings));
    }
    static Polygon Outline(std::vector<Vector2> points) {
        std::vector<Core::Components::Corner> corners;
        for (const Vector2 point : points) corners.push_back({point});
        return {corners, 1, false, false, false, 0};
    }
    // Goes up the left side first and then clockwise, with y pointing up, so point 0 is the bottom
    // left corner and the first run is the left side.
    static Polygon Square(float side) { return Outline({{0, 0}, {0, side}, {side, side}, {side, 0}}); }

    static constexpr std::string_view Edges =
        R"("topEdgeSprites": ["one.svg"], "leftEdgeSprites": ["one.svg"], "rightEdgeSprites": ["one.svg"], "bottomEdgeSprites": ["one.svg"])";
    static constexpr std::string_view Corners =
        R"("topLeftCornerSprites": ["one.svg"], "topRightCornerSprites": ["one.svg"], "bottomLeftCornerSprites": ["one.svg"],
           "bottomRightCornerSprites": ["one.svg"], "topInnerLeftCornerSprites": ["one.svg"], "topInnerRightCornerSprites": ["one.svg"],
           "bottomInnerLeftCornerSprites": ["one.svg"], "bottomInnerRightCornerSprites": ["one.svg"])";

    Module module = Module::New();
    MeshBuilder builder;
};

TEST_F(PolygonSkinningTest, EitherWindingGivesTheSameFourCornersAndRuns) {
    const PolygonVisualizer& visualizer = Visualizer(fmt::format("{}, {}", Edges, Corners));
    std::vector<std::vector<float>> vertexSets;
    for (const bool reversed : {false, true}) {
        Polygon square = Square(4);
        // The same four points the other way round: the outline now starts at (4, 0) and goes
        // counterclockwise.
        if (reversed) std::ranges::reverse(square.corners);
        builder.Clear();
        module.DrawEdgesAndCorners(square, visualizer, builder);
        std::vector<Type> corners, runs;
        for (const auto& point : module.Cache()) {
            EXPECT_TRUE(point.isCorner && point.isOuterCorner && !point.isDummyCorner);
            corners.push_back(point.cornerEdgeType);
        }
        for (const auto& segment : module.Segments()) runs.push_back(segment.edgeCornerEdgeType);
        EXPECT_THAT(corners, UnorderedElementsAre(Type::TopLeftCorner, Type::TopRightCorner, Type::BottomLeftCorner,
                                                  Type::BottomRightCorner));
        EXPECT_THAT(runs, UnorderedElementsAre(Type::TopEdge, Type::RightEdge, Type::BottomEdge, Type::LeftEdge));
        // Packs a vertex into one number, so that sorting makes the two lists comparable whatever
        // order the quads were drawn in. Rounding to thousandths absorbs float noise: (0.5, 3.5)
        // becomes 500 + 3500 * 10000 = 35000500.
        std::vector<float> xs;
        for (const Vector3 vertex : builder.vertices)
            xs.push_back(std::round(vertex.x * 1000) + std::round(vertex.y * 1000) * 1e4f);
        std::ranges::sort(xs);
        vertexSets.push_back(xs);
        EXPECT_EQ(builder.uvs.size(), builder.vertices.size());
    }
    EXPECT_EQ(vertexSets[0], vertexSets[1]);
}

// Two ways to go without corner sprites: none are given, or the square's 90 degree corners fall
// below a minimum of 100. The points then stay in the cache as dummies and still split the outline
// into four runs.
TEST_F(PolygonSkinningTest, CornersWithoutSpritesOrOutOfRangeAreDummiesWhereRowsMeet) {
    for (const std::string& settings :
         {std::string(Edges), fmt::format(R"({}, {}, "minimumCornerAngle": 100)", Edges, Corners)}) {
        builder.Clear();
        module.DrawEdgesAndCorners(Square(3), Visualizer(settings), builder);
        for (const auto& point : module.Cache()) EXPECT_TRUE(point.isDummyCorner) << settings;
        ASSERT_EQ(module.Segments().size(), 4u);
        ASSERT_EQ(builder.vertices.size(), 48u);  // three one-unit sprites along each side, four vertices each
        // A row meets the corner point along its bisector, half a sprite inside and half outside.
        EXPECT_THAT(builder.vertices[0], Testing::IsNear(Vector3(std::sqrt(0.125f), std::sqrt(0.125f), 0)));
        // The square root of 0.125 is about 0.354, and a point that far along both axes lies 0.5
        // from the corner, which is half the height of a one-unit sprite.
        EXPECT_THAT(builder.vertices[1], Testing::IsNear(Vector3(-std::sqrt(0.125f), -std::sqrt(0.125f), 0)));
    }
}

TEST_F(PolygonSkinningTest, RowsHoldTheFewestSpritesThatReachTheRunStretchedToFit) {
    // A side of 2.5 needs three one-unit sprites, as two would fall short: 4 sides * 3 sprites * 4
    // vertices = 48. A side of 1.2 is already covered by a single two-unit sprite, which gives 4 *
    // 1 * 4 = 16.
    struct Case {
        float side;
        std::string sprite;
        std::size_t vertices;
    } cases[] = {{2.5f, "one.svg", 48}, {1.2f, "two.svg", 16}};
    for (const Case& each : cases) {
        builder.Clear();
        module.DrawEdgesAndCorners(Square(each.side),
                                   Visualizer(fmt::format(R"("topEdgeSprites": ["{0}"], "leftEdgeSprites": ["{0}"],
            "rightEdgeSprites": ["{0}"], "bottomEdgeSprites": ["{0}"])",
                                                          each.sprite)),
                                   builder);
        EXPECT_EQ(builder.vertices.size(), each.vertices) << each.side;
    }
    // The first of three sprites squeezed into 2.5 ends a third of the way up the left side.
    builder.Clear();
    module.DrawEdgesAndCorners(Square(2.5f), Visualizer(Edges), builder);
    // Vertices 2 and 3 are the far end of the first sprite, one on either side of the outline.
    // Averaging them cancels that offset and leaves the place along the side, 2.5 / 3 or about
    // 0.833.
    EXPECT_NEAR((builder.vertices[2] + builder.vertices[3]).y / 2, 2.5f / 3, 1e-4f);
}

TEST_F(PolygonSkinningTest, AnLShapeHasOneConcaveCornerAndChoicesAreFixedByPlace) {
    builder.Clear();
    // The outline turns inward at (1, 1) alone; the five other points are convex.
    const Polygon shape = Outline({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}});
    module.DrawEdgesAndCorners(shape, Visualizer(fmt::format("{}, {}", Edges, Corners)), builder);
    int concave = 0;
    for (const auto& point : module.Cache()) concave += point.isCorner && !point.isOuterCorner;
    EXPECT_EQ(concave, 1);

    const std::vector<Ref<Sprite>> three{Assets().Load<Sprite>("one.svg"), Assets().Load<Sprite>("two.svg"), nullptr};
    // The position stands in for a random seed: the same list and place must give the same sprite,
    // so that redrawing a polygon doesn't reshuffle its look. An empty list gives an empty
    // reference.
    EXPECT_EQ(Module::GetRandomFromArray(three, {0.25f, -0.31f}), three[1]);
    EXPECT_FALSE(Module::GetRandomFromArray({}, {}));
    // The argument is the way the edge faces, so (0, 1) is a top edge. Diagonals are ties that
    // need a fixed answer: (1, 1) counts as right, and (-1, 1) as top.
    EXPECT_THAT(std::vector({Module::GetEdgeType({0, 1}), Module::GetEdgeType({-1, 0}), Module::GetEdgeType({1, 1}),
                             Module::GetEdgeType({-1, 1})}),
                ElementsAre(Type::TopEdge, Type::LeftEdge, Type::RightEdge, Type::TopEdge));

    // The run through point 0, which is no corner, still faces its way.
    builder.Clear();
    // The left side is split between the end of the list, (0, 0) to (0, 2), and its start, (0, 2)
    // to (0, 4). Both pieces have to come out as one left run that wraps past the last point.
    module.DrawEdgesAndCorners(Outline({{0, 2}, {0, 4}, {4, 4}, {4, 0}, {0, 0}}), Visualizer(Edges), builder);
    std::vector<Type> runs;
    for (const auto& segment : module.Segments()) runs.push_back(segment.edgeCornerEdgeType);
    EXPECT_THAT(runs, UnorderedElementsAre(Type::TopEdge, Type::RightEdge, Type::BottomEdge, Type::LeftEdge));

    // An outline whose facing never changes has no corners, and nothing to dress.
    builder.Clear();
    module.DrawEdgesAndCorners(Outline({{1, 1}}), Visualizer(Edges), builder);
    EXPECT_TRUE(module.Segments().empty());
    EXPECT_TRUE(builder.vertices.empty());
}

}  // namespace
}  // namespace Korvel
