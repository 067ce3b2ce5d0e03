#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Korvel::Shapes {

/// A corner of a drawn outline.
struct Corner {
    Vector2 position;
    float radius = 0;  ///< Shrinks to what the neighbouring edges leave room for.
};

/// A point of an outline that is ready to be swept. A sharp corner is two of them, one for each edge's normal.
struct ContourPoint {
    /// This point on the same outline drawn `distance` further in.
    Vector2 Inset(float distance) const;

    Vector2 position;
    Vector2 normal;
    Vector2 mitre;     ///< The way out that moves both edges of the corner by one unit.
    float radius = 0;  ///< How far in the point follows its normal before it follows the mitre.
    float along = 0;   ///< From 0 at the outline's start to 1 at its end.
};

/// A closed contour ends with a copy of its first point.
using Contour = std::vector<ContourPoint>;

/// Rounds the corners in `steps` for each quarter turn. Normals point to the right of the way the corners run, so
/// outward when that is counter-clockwise. A corner that turns only gently is shaded smooth instead.
Contour Trace(std::span<const Corner> corners, bool closed, int steps);

/// Reverses corners that run clockwise.
void MakeCounterClockwise(std::vector<Corner>& corners);

/// The unit vector at `degrees` counter-clockwise from x.
Vector2 OnCircle(float degrees);

}  // namespace Korvel::Shapes
