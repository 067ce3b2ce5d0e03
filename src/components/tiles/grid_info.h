#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "level/model/piece_records.h"

namespace Korvel::Core::Components {

/// The cells of a tile map by integer coordinates, each holding a decoration index, with the editing operations and
/// the compaction back into rectangles.
class GridInfo {
public:
    static constexpr float c_slopeIsInfinite = 99991336.0f;

    struct Int2 {
        bool operator==(const Int2&) const = default;
        /// Row by row, then left to right.
        auto operator<=>(const Int2& other) const { return y != other.y ? y <=> other.y : x <=> other.x; }

        int x = 0;
        int y = 0;
    };

    struct Int2Hash {
        // Unsigned, so that cells far from the origin wrap instead of overflowing.
        std::size_t operator()(Int2 cell) const {
            return std::hash<unsigned>()(unsigned(cell.x) + (unsigned(cell.y) << 16));
        }
    };

    struct RuntimeAtom {
        int decorID = 0;
    };

    /// Fills the atoms' cells; later atoms overwrite earlier ones.
    void Init(const std::vector<PieceAtom>& atoms);
    void Clear();
    /// The indexes that `Init` met, in ascending order.
    std::vector<int> GetExistingIndexes() const;

    /// False when the cell held another index, which it now replaces.
    bool AddToGrid(Int2 cell, int decorID);
    void Delete(Int2 cell);
    bool AddToGrid(float x, float y, int decorID, Vector2 offset);
    void Delete(float x, float y, Vector3 offset);
    void InsertRectangle(Vector2 corner1, Vector2 corner2, int decorID, Vector2 offset);
    void DeleteRectangle(Vector2 corner1, Vector2 corner2, Vector3 offset);
    void InsertLine(Vector2 startPoint, Vector2 endPoint, int decorID, Vector2 offset);
    static float GetSlope(Vector2 a, Vector2 b);

    /// As few rectangles as merging rows and then columns finds.
    std::vector<PieceAtom> GetOptimizedAtoms() const;

    /// The cells in the order they were filled.
    const std::vector<std::pair<Int2, RuntimeAtom>>& Cells() const { return _cells; }
    const RuntimeAtom* Find(Int2 cell) const;

private:
    void Set(Int2 cell, int decorID);
    template <class F>
    static void ForRectangle(Vector2 corner1, Vector2 corner2, const F& visit);

    std::vector<std::pair<Int2, RuntimeAtom>> _cells;
    std::unordered_map<Int2, std::size_t, Int2Hash> _positions;
    std::vector<bool> _existingIndexes;
};

}  // namespace Korvel::Core::Components
