/*
 * Cuts outlines into convex polygons by clipping ears, and merges rectangles that line up. An
 * outline is simplified and turned anticlockwise, then loses one triangle at a time, each joined
 * to an earlier piece where that stays convex. Whatever cannot be clipped becomes thin strips
 * along its edges. The corner tests rely on the anticlockwise order.
 */
#include "engine/physics2d/convex_pieces.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace Korvel {
namespace {

constexpr std::size_t MaxCorners = 8;
constexpr float Tolerance = 1e-3f;  ///< Points nearer than this are one point.
constexpr float LeastArea = 1e-5f;
constexpr float StripHalfWidth = 0.002f;

using Outline = std::vector<Vector2>;

/// A corner with its two neighbours.
struct Corner {
    Corner(const Outline& outline, std::size_t index)
        : before(outline[(index + outline.size() - 1) % outline.size()]),
          at(outline[index]),
          after(outline[(index + 1) % outline.size()]) {}

    /// Positive where an anticlockwise outline is convex.
    float Turn() const { return Vector2::Cross(at - before, after - at); }
    bool IsStraight() const {
        // `Turn` is twice the triangle's area, so this allows the corner a height of a tenth of
        // `Tolerance` above the line between its neighbours. The dot product keeps the tip of a
        // spike that doubles back.
        return std::abs(Turn()) <= 0.1f * Tolerance * Vector2::Distance(before, after) &&
               Vector2::Dot(at - before, after - at) >= 0;
    }
    bool Covers(Vector2 point) const {
        // Points on the triangle's edges count as covered. Its own corners are left out by value,
        // so another point at the same place does not block the ear.
        return point != before && point != at && point != after && Vector2::Cross(at - before, point - before) >= 0 &&
               Vector2::Cross(after - at, point - at) >= 0 && Vector2::Cross(before - after, point - after) >= 0;
    }

    Vector2 before, at, after;
};

float SignedArea(const Outline& outline) {
    // Sums a fan of triangles from the first point; fewer than three points give 0.
    double twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        twice += Vector2::Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    }
    return static_cast<float>(twice / 2);
}

/// Drops repeated points and those in the middle of a straight edge.
Outline Simplified(Outline outline) {
    // Going backwards, an erasure leaves the indices still to come unchanged. At least one point
    // remains.
    for (std::size_t i = outline.size(); i-- > 0 && outline.size() > 1;) {
        const Corner corner(outline, i);
        if (Vector2::Approximately(corner.at, corner.after, Tolerance) || corner.IsStraight()) {
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return outline;
}

/// Cuts off a convex corner that holds no other point, if there is one.
std::optional<ConvexPiece> ClipEar(Outline& outline) {
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size(); ++i) {
        const Corner ear(outline, i);
        // Skips hollow and straight corners, which would give a triangle with no positive area.
        if (ear.Turn() <= 0 || std::ranges::any_of(outline, [&](Vector2 point) { return ear.Covers(point); })) continue;
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        return ConvexPiece{ear.before, ear.at, ear.after};
    }
    return std::nullopt;
}

bool IsConvex(const Outline& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        if (Corner(outline, i).Turn() < 0) return false;
    }
    return true;
}

/// Adds the triangle to the piece if they share an edge and the result is still a convex piece.
bool TryAttach(ConvexPiece& piece, const ConvexPiece& triangle) {
    for (std::size_t i = 0; i < piece.size() && piece.size() < MaxCorners; ++i) {
        for (std::size_t j = 0; j < triangle.size(); ++j) {
            const Corner own(piece, i), tip(triangle, j);
            // The shared edge runs opposite ways in two anticlockwise shapes, so the triangle's
            // tip belongs between `own.before` and `own.at`. Exact comparison works because both
            // hold copies of the same outline points.
            if (tip.before != own.before || tip.after != own.at) continue;
            ConvexPiece grown = piece;
            grown.insert(grown.begin() + static_cast<std::ptrdiff_t>(i), tip.at);
            if (!IsConvex(grown)) return false;
            piece = std::move(grown);
            return true;
        }
    }
    return false;
}

void AddStrips(const Outline& outline, std::vector<ConvexPiece>& pieces) {
    std::vector<std::pair<Vector2, Vector2>> edges;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Corner corner(outline, i);
        const Vector2 from = corner.at, to = corner.after;
        // An outline of two points lists its edge in both directions; one strip covers both.
        const bool isWayBack = std::ranges::count(edges, std::pair(to, from)) > 0;
        if (isWayBack || Vector2::Approximately(from, to, Tolerance)) continue;
        edges.emplace_back(from, to);
        const Vector2 left = Vector2::Perpendicular(to - from).Normalized() * StripHalfWidth;
        pieces.push_back({from - left, to - left, to + left, from + left});
    }
}

/// Joins neighbours along x.
std::vector<Rect> MergeRows(std::vector<Rect> rectangles) {
    // Sorting brings rectangles of the same y and height together in order of x, so comparing with
    // the last row is enough.
    std::ranges::sort(rectangles, {}, [](const Rect& each) { return std::tuple(each.y, each.height, each.x); });
    std::vector<Rect> rows;
    for (const Rect& next : rectangles) {
        Rect* row = rows.empty() ? nullptr : &rows.back();
        if (row && row->y == next.y && row->height == next.height && next.x <= row->XMax() + Tolerance) {
            // The maximum keeps the row's width when the next rectangle lies inside it.
            row->width = std::max(row->XMax(), next.XMax()) - row->x;
        } else {
            rows.push_back(next);
        }
    }
    return rows;
}

std::vector<Rect> Transposed(std::vector<Rect> rectangles) {
    for (Rect& each : rectangles) each = {each.y, each.x, each.height, each.width};
    return rectangles;
}

}  // namespace

std::vector<ConvexPiece> SplitIntoConvexPieces(std::span<const Vector2> points) {
    Outline outline = Simplified({points.begin(), points.end()});
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);

    std::vector<ConvexPiece> pieces;
    // Each round removes a point or stops, so this ends. A unit square gives two triangles, and
    // the second attaches to the first as a single piece of four corners.
    while (SignedArea(outline) > LeastArea) {
        const std::optional<ConvexPiece> ear = ClipEar(outline);
        if (!ear) break;
        if (std::ranges::none_of(pieces, [&](ConvexPiece& piece) { return TryAttach(piece, *ear); })) {
            pieces.push_back(*ear);
        }
    }
    // Waits until all triangles are placed, since dropping a straight point earlier could remove
    // an edge that a later one shares.
    for (ConvexPiece& piece : pieces) piece = Simplified(std::move(piece));
    std::erase_if(pieces, [](const ConvexPiece& piece) { return SignedArea(piece) < LeastArea; });

    // More than two points are left when no ear was found or the remaining area was negligible.
    if (pieces.empty() || outline.size() > 2) AddStrips(outline, pieces);
    return pieces;
}

std::vector<Rect> MergeRectangles(std::vector<Rect> rectangles) {
    // Swapping the axes lets the same pass merge along y. Four unit squares in a 2 by 2 grid
    // become two rows, then one square.
    return Transposed(MergeRows(Transposed(MergeRows(std::move(rectangles)))));
}

}  // namespace Korvel
