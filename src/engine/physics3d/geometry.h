#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace Korvel {

// The forms that a 3D collider can take, about its own centre and already scaled to world units.

struct BoxGeometry {
    Vector3 halfSize;
};

/// A sphere when it has no straight part.
struct CapsuleGeometry {
    float radius = 0.0f;
    float straightLength = 0.0f;
    int axis = 1;
};

struct MeshGeometry {
    std::vector<Vector3> corners;  ///< Three for each triangle.
    bool convex = false;           ///< Stands for the convex hull of the corners.
};

using Geometry = std::variant<BoxGeometry, CapsuleGeometry, MeshGeometry>;

Bounds BoundsOf(const Geometry& geometry);
/// Three corners for each triangle of its surface, clockwise seen from outside. A mesh gives its own triangles.
std::vector<Vector3> TrianglesOf(const Geometry& geometry);

}  // namespace Korvel
