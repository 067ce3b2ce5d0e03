/*
 * Stores tile cells as a list in fill order, plus a hash map from each cell to its index in that
 * list. Edits given as floats are rounded, moved back by an offset and clamped to the int range,
 * then end in Set or Delete, which keep the list and the map in step. Compaction sorts a copy, so
 * the grid itself stays as it was. The existing indexes come from Init alone, and later edits
 * leave them unchanged.
 */
#include "components/tiles/grid_info.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Korvel::Core::Components {
namespace {

/// To the nearest integer, halves to the even one; beyond the int range, the nearest limit.
int Near(float value) {
    return Math::RoundToInt(value);
}

/// Calls `visit` with each integer from the nearest to `from` up to `to`. It counts with integers: past 2^24 a float
/// no longer steps by one, and would never reach the end.
template <class F>
void ForEachInteger(float from, float to, const F& visit) {
    // The start is rounded but the end is not: 0.6 to 2.4 visits 1 and 2, while 0.4 to 2.6 visits
    // 0, 1 and 2.
    for (std::int64_t i = Near(from); double(i) <= double(to) && i <= std::numeric_limits<int>::max(); ++i) visit(i);
}

/// A cell coordinate moved back by a position offset, kept inside the int range.
int Shifted(std::int64_t position, float offset) {
    constexpr std::int64_t min = std::numeric_limits<int>::min(), max = std::numeric_limits<int>::max();
    // The subtraction is done in 64 bits, so it can't overflow before the clamp. Position 5 with
    // offset 2 gives 3.
    return static_cast<int>(std::clamp(position - Near(offset), min, max));
}

GridInfo::Int2 CellAt(std::int64_t x, std::int64_t y, Vector2 offset) {
    return {Shifted(x, offset.x), Shifted(y, offset.y)};
}

/// The cells [first, end) between two edges of a rectangle read from a level, kept to those that an int can name.
struct Span {
    std::int64_t first, end;
};
Span CellsBetween(std::int64_t min, std::int64_t max) {
    constexpr std::int64_t lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    // The end is exclusive, so it may reach one past the highest int, which needs the wider type.
    // A rectangle wholly outside the range gives first >= end, and the loops over it don't run.
    return {std::max(min, lowest), std::min(max, highest + 1)};
}

struct Run {
    PieceRectInt rectangle;
    int decorID;
};

}  // namespace

// Nothing is cleared first, so a second call adds to the cells and indexes already present.
void GridInfo::Init(const std::vector<PieceAtom>& atoms) {
    for (const PieceAtom& atom : atoms) {
        const PieceRectEdges edges = atom.rectangle.Edges();
        const Span rows = CellsBetween(edges.yMin, edges.yMax), columns = CellsBetween(edges.xMin, edges.xMax);
        for (std::int64_t y = rows.first; y < rows.end; ++y) {
            for (std::int64_t x = columns.first; x < columns.end; ++x) Set({int(x), int(y)}, atom.decorationID);
        }
        // A negative index still fills its cells but has no slot in the flag list, so
        // GetExistingIndexes doesn't report it.
        if (atom.decorationID < 0) continue;
        const auto index = static_cast<std::size_t>(atom.decorationID);
        // Skipped slots are filled with false: index 3 on an empty list makes four flags, of which
        // only the last is then set.
        if (_existingIndexes.size() <= index) _existingIndexes.resize(index + 1, false);
        _existingIndexes[index] = true;
    }
}

void GridInfo::Clear() {
    _cells.clear();
    _positions.clear();
    _existingIndexes.clear();
}

std::vector<int> GridInfo::GetExistingIndexes() const {
    std::vector<int> indexes;
    for (std::size_t i = 0; i < _existingIndexes.size(); ++i) {
        if (_existingIndexes[i]) indexes.push_back(static_cast<int>(i));
    }
    return indexes;
}

const GridInfo::RuntimeAtom* GridInfo::Find(Int2 cell) const {
    const auto found = _positions.find(cell);
    // The pointer leads into `_cells`, so adding or deleting a cell can leave it dangling.
    return found == _positions.end() ? nullptr : &_cells[found->second].second;
}

void GridInfo::Set(Int2 cell, int decorID) {
    // For a new cell, the current size is the index that push_back is about to give it. For a
    // known cell the map is left alone, and the cell keeps its place in the fill order.
    const auto [found, isNew] = _positions.try_emplace(cell, _cells.size());
    if (isNew) {
        _cells.push_back({cell, {decorID}});
    } else {
        _cells[found->second].second.decorID = decorID;
    }
}

bool GridInfo::AddToGrid(Int2 cell, int decorID) {
    const RuntimeAtom* present = Find(cell);
    // This has to be worked out before Set, which overwrites the very atom that `present` points
    // to.
    const bool fits = !present || present->decorID == decorID;
    Set(cell, decorID);
    return fits;
}

void GridInfo::Delete(Int2 cell) {
    const auto found = _positions.find(cell);
    if (found == _positions.end()) return;
    const std::size_t index = found->second;
    _positions.erase(found);
    _cells.erase(_cells.begin() + static_cast<std::ptrdiff_t>(index));
    // Erasing from the list moves each later entry down by one, so their stored indexes must
    // follow. Deleting index 1 of four turns 2 and 3 into 1 and 2.
    for (auto& [key, position] : _positions) {
        if (position > index) --position;
    }
}

bool GridInfo::AddToGrid(float x, float y, int decorID, Vector2 offset) {
    return AddToGrid(CellAt(Near(x), Near(y), offset), decorID);
}

void GridInfo::Delete(float x, float y, Vector3 offset) {
    Delete(CellAt(Near(x), Near(y), {offset.x, offset.y}));
}

template <class F>
void GridInfo::ForRectangle(Vector2 corner1, Vector2 corner2, const F& visit) {
    // A rectangle without width or height touches no cell.
    if (corner1.x == corner2.x || corner1.y == corner2.y) return;
    const auto [x0, x1] = std::minmax(corner1.x, corner2.x);
    const auto [y0, y1] = std::minmax(corner1.y, corner2.y);
    // Both edges count, unlike the half-open spans in Init: corners (0, 0) and (2, 1) visit 3 * 2
    // = 6 cells.
    ForEachInteger(y0, y1, [&](std::int64_t y) { ForEachInteger(x0, x1, [&](std::int64_t x) { visit(x, y); }); });
}

void GridInfo::InsertRectangle(Vector2 corner1, Vector2 corner2, int decorID, Vector2 offset) {
    ForRectangle(corner1, corner2, [&](std::int64_t x, std::int64_t y) { AddToGrid(CellAt(x, y, offset), decorID); });
}

void GridInfo::DeleteRectangle(Vector2 corner1, Vector2 corner2, Vector3 offset) {
    ForRectangle(corner1, corner2, [&](std::int64_t x, std::int64_t y) { Delete(CellAt(x, y, {offset.x, offset.y})); });
}

float GridInfo::GetSlope(Vector2 a, Vector2 b) {
    // A vertical line gets the marker value instead of a division by zero.
    return a.x == b.x ? c_slopeIsInfinite : (b.y - a.y) / (b.x - a.x);
}

void GridInfo::InsertLine(Vector2 s, Vector2 e, int decorID, Vector2 offset) {
    const float slope = GetSlope(s, e);
    const auto add = [&](std::int64_t x, std::int64_t y) { AddToGrid(CellAt(x, y, offset), decorID); };
    if (s.x == e.x || slope == c_slopeIsInfinite) {
        const auto [y0, y1] = std::minmax(s.y, e.y);
        ForEachInteger(y0, y1, [&](std::int64_t y) { add(Near(s.x), y); });
    } else if (std::abs(slope) > 1) {
        // A steep line steps along y, so that it leaves no row empty. From (0, 0) to (1, 3) the
        // slope is 3, and rows 0 to 3 get x = 0, 0, 1, 1.
        const auto [y0, y1] = std::minmax(s.y, e.y);
        ForEachInteger(y0, y1, [&](std::int64_t y) { add(Near(s.x + (float(y) - s.y) / slope), y); });
    } else {
        // Slopes from -1 to 1 step along x. From (0, 0) to (4, 2) the heights 0, 0.5, 1, 1.5, 2
        // round to 0, 0, 1, 2, 2.
        const auto [x0, x1] = std::minmax(s.x, e.x);
        ForEachInteger(x0, x1, [&](std::int64_t x) { add(x, Near(s.y + slope * (float(x) - s.x))); });
    }
}

std::vector<PieceAtom> GridInfo::GetOptimizedAtoms() const {
    std::vector<std::pair<Int2, RuntimeAtom>> cells = _cells;
    std::ranges::sort(cells, {}, [](const auto& cell) { return cell.first; });
    if (cells.empty()) return {};

    std::vector<Run> runs;
    Run run{{cells[0].first.x, cells[0].first.y, 1, 1}, cells[0].second.decorID};
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const Int2 previous = cells[i - 1].first, cell = cells[i].first;
        // The row is compared first: within a row the next x is larger, so previous.x + 1 can't
        // overflow.
        if (cell.y == previous.y && cell.x == previous.x + 1 &&
            cells[i].second.decorID == cells[i - 1].second.decorID) {
            ++run.rectangle.width;
        } else {
            runs.push_back(run);
            run = {{cell.x, cell.y, 1, 1}, cells[i].second.decorID};
        }
    }
    // The loop stores a run only when the next one begins, so the last is stored here.
    runs.push_back(run);

    std::vector<PieceAtom> atoms;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        PieceRectInt& grown = runs[i].rectangle;
        for (std::size_t j = i + 1; j < runs.size();) {
            const PieceRectInt& below = runs[j].rectangle;
            if (below.x == grown.x && below.width == grown.width && below.y == grown.y + grown.height &&
                runs[j].decorID == runs[i].decorID) {
                // The next run slides into place j, so j doesn't advance. Erasing behind i leaves
                // `grown` valid. Two runs of width 2 at (0, 0) and (0, 1) with one index become a
                // single 2 by 2 rectangle.
                runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(j));
                ++grown.height;
            } else {
                ++j;
            }
        }
        atoms.push_back({grown, runs[i].decorID});
    }
    return atoms;
}

}  // namespace Korvel::Core::Components
