#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Korvel {

/// The corners of a convex polygon, anticlockwise.
using ConvexPiece = std::vector<Vector2>;

/// Cuts an outline of either winding into convex pieces of at most eight corners. Whatever encloses no area, or crosses
/// itself, becomes thin strips along its edges.
std::vector<ConvexPiece> SplitIntoConvexPieces(std::span<const Vector2> points);

/// Joins rectangles that share a whole side, first along x and then along y.
std::vector<Rect> MergeRectangles(std::vector<Rect> rectangles);

}  // namespace Korvel
