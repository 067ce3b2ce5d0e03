/*
 * Checks the integer grid behind tilemaps first by itself and then through levels that draw and
 * collide with it. The grid tests cover merging cells into rectangles, editing by float
 * coordinates, and the limits where floats and ints stop matching. The level tests use a fixture
 * that writes a tiny sprite to disk and builds a decoration set with a single entry, so any index
 * but 0 has nothing to draw.
 */
#include <fstream>
#include <limits>

#include "components/decoration/decoration_component.h"
#include "components/register_types.h"
#include "components/tiles/rule_tile.h"
#include "components/tiles/tilemap_component.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/level_test.h"

namespace Korvel::Core::Components {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using Int2 = GridInfo::Int2;

PieceAtom Atom(int x, int y, int width, int height, int index) {
    return {{x, y, width, height}, index};
}

// Flattens atoms to x, y, width, height and index, in their given order, so a comparison also
// fixes the order of the rectangles.
std::vector<std::array<int, 5>> Rectangles(const std::vector<PieceAtom>& atoms) {
    std::vector<std::array<int, 5>> rectangles;
    for (const PieceAtom& a : atoms)
        rectangles.push_back({a.rectangle.x, a.rectangle.y, a.rectangle.width, a.rectangle.height, a.decorationID});
    return rectangles;
}

std::vector<std::array<int, 2>> CellsOf(const GridInfo& grid) {
    std::vector<std::array<int, 2>> cells;
    for (const auto& [cell, atom] : grid.Cells()) cells.push_back({cell.x, cell.y});
    return cells;
}

// Two rows merge only if they share index, start and width: two 2x1 rows of index 3 become one
// 2x2, while rows of widths 2 and 1 stay apart. Negative sizes reach back from the corner, so (2,
// 2, -2, -1) covers x 0 to 1 at y 1 and comes out as (0, 1, 2, 1).
TEST(GridInfoTest, CellsCompactIntoRowsAndThenColumnsOfOneIndex) {
    struct Case {
        std::vector<PieceAtom> atoms;
        std::vector<std::array<int, 5>> compacted;
    } cases[] = {
        {{Atom(0, 0, 2, 1, 3), Atom(0, 1, 2, 1, 3)}, {{0, 0, 2, 2, 3}}},
        {{Atom(0, 0, 2, 1, 3), Atom(0, 1, 2, 1, 4)}, {{0, 0, 2, 1, 3}, {0, 1, 2, 1, 4}}},
        {{Atom(0, 0, 2, 1, 1), Atom(0, 1, 1, 1, 1)}, {{0, 0, 2, 1, 1}, {0, 1, 1, 1, 1}}},
        {{Atom(2, 2, -2, -1, 5)}, {{0, 1, 2, 1, 5}}},
        {{}, {}},
    };
    for (const Case& each : cases) {
        GridInfo grid;
        grid.Init(each.atoms);
        EXPECT_EQ(Rectangles(grid.GetOptimizedAtoms()), each.compacted);
    }
    GridInfo grid;
    grid.Init({Atom(0, 0, 1, 1, 4), Atom(5, 5, 1, 1, 1)});
    // Indexes come back in ascending order, although 4 was put in first.
    EXPECT_THAT(grid.GetExistingIndexes(), ElementsAre(1, 4));
}

TEST(GridInfoTest, EditsFillCellsByNearestIntegers) {
    GridInfo grid;
    EXPECT_TRUE(grid.AddToGrid(Int2{1, 1}, 2));
    EXPECT_TRUE(grid.AddToGrid(Int2{1, 1}, 2));
    // The result tells whether the cell was free or already held the same index. Even when it is
    // false the new index is written, as the 5 found next shows.
    EXPECT_FALSE(grid.AddToGrid(Int2{1, 1}, 5));
    EXPECT_EQ(grid.Find({1, 1})->decorID, 5);
    grid.Delete(Int2{1, 1});
    EXPECT_TRUE(grid.Cells().empty());

    grid.InsertRectangle({0, 0}, {2, 3}, 1, {});
    // Both corners belong to the rectangle: 3 columns by 4 rows make 12 cells. One without width,
    // as in the next case, fills nothing at all.
    EXPECT_EQ(grid.Cells().size(), 12u);
    grid.Clear();
    grid.InsertRectangle({0, 0}, {0, 3}, 1, {});
    EXPECT_TRUE(grid.Cells().empty());

    // The line steps along its longer axis, giving y values 0, 0.5, 1, 1.5 and 2. Halves go to the
    // even neighbour, so 0.5 becomes 0 and 1.5 becomes 2.
    grid.InsertLine({0, 0}, {4, 2}, 1, {});
    EXPECT_THAT(CellsOf(grid),
                ElementsAre(std::array{0, 0}, std::array{1, 0}, std::array{2, 1}, std::array{3, 2}, std::array{4, 2}));
    // A vertical line has no extent in x, and it must cover the same four cells whichever end it
    // starts from.
    for (const auto& [from, to] : {std::pair{Vector2(3, 1), Vector2(3, 4)}, {Vector2(3, 4), Vector2(3, 1)}}) {
        GridInfo line;
        line.InsertLine(from, to, 1, {});
        EXPECT_THAT(CellsOf(line),
                    UnorderedElementsAre(std::array{3, 1}, std::array{3, 2}, std::array{3, 3}, std::array{3, 4}));
    }
}

TEST(GridInfoTest, EditsPastTheLastWholeFloatEndAndKeepEveryCell) {
    constexpr float far = 16'777'216;  // From here on a float no longer steps by one.
    GridInfo grid;
    // Adding 1 to 16777216 as a float gives 16777216 again, so a loop counting in floats would
    // never get past it. Rows far - 2 to far + 4 are 7 cells.
    grid.InsertLine({0, far - 2}, {0, far + 4}, 1, {});
    EXPECT_EQ(grid.Cells().size(), 7u);
    // This row has no float of its own, so it can be filled only by counting in integers.
    EXPECT_NE(grid.Find({0, 16'777'217}), nullptr);
    grid.Clear();
    grid.InsertLine({far - 2, 0}, {far + 4, 3}, 1, {});
    EXPECT_EQ(grid.Cells().size(), 7u);
    grid.Clear();
    grid.InsertRectangle({0, far - 1}, {1, far + 2}, 1, {});
    EXPECT_EQ(grid.Cells().size(), 8u);
    grid.DeleteRectangle({0, far - 1}, {1, far + 2}, {});
    EXPECT_TRUE(grid.Cells().empty());
}

TEST(GridInfoTest, PointsBeyondTheIntRangeLandOnItsEdge) {
    GridInfo grid;
    // Converting such a float directly to int is undefined behaviour in C++. The grid clamps it to
    // the nearest end of the int range, and turns a NaN into 0.
    grid.AddToGrid(1e20f, 1, 3, {});
    grid.AddToGrid(-1e20f, std::numeric_limits<float>::quiet_NaN(), 4, {});
    constexpr int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    ASSERT_NE(grid.Find({max, 1}), nullptr);
    EXPECT_EQ(grid.Find({max, 1})->decorID, 3);
    ASSERT_NE(grid.Find({min, 0}), nullptr);
    EXPECT_EQ(grid.Find({min, 0})->decorID, 4);
}

class TileTest : public Testing::LevelTest {
protected:
    TileTest() : LevelTest(RegisterComponentTypes) {
        Assets().SetFolder(DataDirectory());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // an asset reads it.
        std::ofstream(DataDirectory() / "grass.svg") << R"(<svg width="100" height="100"></svg>)";
        Assets().AddText("grass", R"({"type": "RuleTile", "m_DefaultSprite": "grass.svg"})");
        Assets().AddText("decor", R"({"type": "DecorationSet", "_tileSets": [{"_reference": "grass"}],
                                      "_visualSets": [{"type": "VisualSet", "visuals": [{"_reference": "grass.svg"}]}]})");
    }

    Core::LevelPlayer& PlayDecorated(std::string_view components) {
        return PlayLevel(fmt::format(R"({{"type": "Level", "decorationSet": "decor", "components": {}}})", components));
    }
    // Gives the mesh of the tilemap's first renderer; at() throws if there is none.
    static const MeshData& MeshOf(const TilemapComponentData& tilemap) {
        return tilemap.Renderers().data.At(0)->GetTransform()->GetComponent<MeshRenderer>()->mesh->Data();
    }
};

TEST_F(TileTest, EachTilemapDrawsItsOwnCellsAndCollidesOnTheirSquares) {
    PlayDecorated(R"({"one": {"type": "Tilemap", "position": [10, 0, 0],
                              "atoms": [{"rectangle": [0, 0, 1, 1]}]},
                      "two": {"type": "Tilemap", "atoms": [{"rectangle": [0, 0, 3, 1]}, {"rectangle": [0, 5, 1, 1], "decorationID": 1}]}})");
    const MeshData& one = MeshOf(Placed<TilemapComponentData>(0));
    EXPECT_EQ(one.positions.size(), 4u);
    // Vertices are relative to the tilemap, so its position of 10 does not show here. Cells are
    // centred on whole coordinates, which puts the first corner at -0.5.
    EXPECT_EQ(one.positions[0], Vector3(-0.5f, -0.5f, 0));
    const MeshData& two = MeshOf(Placed<TilemapComponentData>(1));
    // Only the three cells of index 0 are drawn, with 4 vertices and 6 triangle indices each. The
    // third quad must start at vertex 8; a lower minimum would mean that it reuses vertices of an
    // earlier cell.
    ASSERT_EQ(two.positions.size(), 12u);
    ASSERT_EQ(two.subMeshes[0].size(), 18u);
    EXPECT_EQ(*std::ranges::min_element(two.subMeshes[0].begin() + 12, two.subMeshes[0].end()), 8);
    EXPECT_THAT(TakeErrors(), ElementsAre(::testing::HasSubstr("no piece visualizer 1")));

    // Boxes sit on the shared physics root and therefore include the tilemap's position. The row
    // of three cells gets one box centred on x 1, and the cell without a visualizer still gets its
    // own.
    const auto boxes = player->PhysicsRoot()->GetSceneObject().GetComponents<BoxCollider2D>();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0]->Offset(), Vector2(10, 0));
    EXPECT_EQ(boxes[0]->Size(), Vector2(1, 1));
    EXPECT_EQ(boxes[1]->Offset(), Vector2(1, 0));
    // The bounds run from the row at y 0 to the top of the cell at y 5, hence the height of 6, and
    // include the cell that is not drawn.
    EXPECT_EQ(Placed<TilemapComponentData>(1).SelfRect(), Rect(0, 0, 3, 6));

    TilemapComponentData flipped;
    // The first atom covers x 0 to 3 and y 0 to 2 once its negative sizes are resolved; the second
    // reaches up to y 1 + 4 = 5.
    flipped.atoms = {Atom(3, 2, -3, -2, 0), Atom(1, 1, 1, 4, 0)};
    EXPECT_EQ(flipped.SelfRect(), Rect(0, 0, 3, 5));

    RuleTile& tile = *Assets().Load<RuleTile>("grass");
    EXPECT_THROW(tile.UpdateVisuals(*Placed<TilemapComponentData>(0).Renderers().data.At(0), GridInfo(), 0),
                 std::logic_error);
}

TEST_F(TileTest, DecorationsDrawTheirVisualsOrTheErrorSprite) {
    PlayDecorated(R"({"known": {"type": "Decoration", "position": [1, 0, 0], "scale": 2,
                                "nodes": [{"transformInfo": {"position": [0, 3, 0]}, "flipX": true}, {"decorId": 7}]}})");
    const auto& list = Placed<DecorationComponentData>().Renderers();
    EXPECT_EQ(list.transform->GetSceneObject().Name(), "_decorRenderer");
    ASSERT_EQ(list.renderers.size(), 2u);
    const Ref<SpriteRenderer> grass = list.renderers[0]->GetTransform()->GetComponent<SpriteRenderer>();
    EXPECT_EQ(grass->sprite->Name(), "grass");
    EXPECT_TRUE(grass->flipX);
    // The node's offset is scaled before the decoration's position is added: (0, 3, 0) * 2 + (1,
    // 0, 0) = (1, 6, 0).
    EXPECT_EQ(list.renderers[0]->GetTransform()->Position(), Vector3(1, 6, 0));

    // The set has no entry 7. Such a node keeps its renderer and shows the shared placeholder
    // sprite, so the list still has one renderer for each node.
    const Ref<Sprite> missing = list.renderers[1]->GetTransform()->GetComponent<SpriteRenderer>()->sprite;
    EXPECT_EQ(missing, Visual::NullVisual()._reference.As<Sprite>());
    EXPECT_EQ(missing->pivot, Vector2::Zero());
    EXPECT_EQ(missing->GetTexture()->Size(), Vector2Int(64, 64));
}

}  // namespace
}  // namespace Korvel::Core::Components
