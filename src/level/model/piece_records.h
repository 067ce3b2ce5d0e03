#pragma once

#include <cstdint>
#include <string>

#include "engine/core/fields/fields.h"

// The small records that `Piece` gives its nested names to.

namespace Korvel::Core {

class Piece;

/// The edges of a `PieceRectInt`, lower ones first. Wide, since an edge may lie past the int range.
struct PieceRectEdges {
    std::int64_t xMin = 0;
    std::int64_t yMin = 0;
    std::int64_t xMax = 0;
    std::int64_t yMax = 0;

    bool operator==(const PieceRectEdges&) const = default;
};

/// A rectangle of cells whose width and height may be negative. In text: [x, y, width, height].
class PieceRectInt {
public:
    static void Describe(Fields<PieceRectInt>& fields);

    PieceRectInt() = default;
    PieceRectInt(int x, int y, int width, int height) : x(x), y(y), width(width), height(height) {}
    PieceRectInt(const RectInt& rect) : PieceRectInt(rect.x, rect.y, rect.width, rect.height) {}
    operator RectInt() const { return {x, y, width, height}; }

    Vector2Int Position() const { return {x, y}; }
    Vector2Int Size() const { return {width, height}; }
    Vector2 Center() const;

    /// Its edges the right way round: a negative width or height counts back from the stored position.
    PieceRectEdges Edges() const;
    /// The edges, kept inside the int range.
    int XMin() const;
    int YMin() const;
    int XMax() const;
    int YMax() const;
    Vector2Int Min() const { return {XMin(), YMin()}; }
    Vector2Int Max() const { return {XMax(), YMax()}; }

    /// Moving a lower edge keeps the upper one; moving an upper edge keeps the stored position.
    void SetXMin(int value);
    void SetYMin(int value);
    void SetXMax(int value) { width = value - x; }
    void SetYMax(int value) { height = value - y; }
    void SetMin(Vector2Int value);
    void SetMax(Vector2Int value);

    bool operator==(const PieceRectInt&) const = default;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// One rectangle of tiles in a tile map.
struct PieceAtom {
    static void Describe(Fields<PieceAtom>& fields);

    PieceRectInt rectangle;
    int decorationID = 0;
};

struct PieceRef {
    static void Describe(Fields<PieceRef>& fields);

    std::string ToString() const;

    Ref<Piece> piece;
    Vector3Int offset;
};

enum class PieceSlotType { Void, Transform, RigidBody2D, Float, Collider, String, Vector3, Bool, Color, RigidBody3D };

/// Describes one signal slot on a piece's boundary.
struct PieceSlotInfo {
    static void Describe(Fields<PieceSlotInfo>& fields);
    /// The type of value that a slot of this kind carries; null for none.
    static const std::type_info* CastSlot(PieceSlotType type);

    std::string ToString() const;

    std::string name;
    PieceSlotType type = PieceSlotType::Void;
    PieceSlotType returnType = PieceSlotType::Void;
    int outputSlot = 0;
};

}  // namespace Korvel::Core
