/*
 * Gives each collider form its bounds and its triangles, both in the form's own space. BoundsOf
 * and TrianglesOf let std::visit pick the Extent or Surface overload for the form held, so a form
 * added to the variant needs both. Surfaces are plain lists of corners, with none shared between
 * triangles.
 */
#include "engine/physics3d/geometry.h"

namespace Korvel {
namespace {

Vector3 UnitAlong(int axis) {
    Vector3 unit;
    // The remainder lets callers pass axis + 1 and axis + 2: for axis 2 these are 3 and 4, which
    // wrap to X and Y.
    unit[axis % 3] = 1.0f;
    return unit;
}

void AddQuad(std::vector<Vector3>& corners, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    corners.insert(corners.end(), {a, b, c, a, c, d});
}

Bounds Extent(const BoxGeometry& box) {
    return {{}, box.halfSize};
}

Bounds Extent(const CapsuleGeometry& capsule) {
    return {{}, Vector3::One() * capsule.radius + UnitAlong(capsule.axis) * (capsule.straightLength / 2)};
}

Bounds Extent(const MeshGeometry& mesh) {
    // Starts at a corner, not at the origin, which may lie outside the mesh. The list must not be
    // empty.
    Bounds bounds{mesh.corners.front(), {}};
    for (const Vector3 corner : mesh.corners) bounds.Encapsulate(corner);
    return bounds;
}

std::vector<Vector3> Surface(const BoxGeometry& box) {
    std::vector<Vector3> corners;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vector3 face = Vector3::Scale(box.halfSize, UnitAlong(axis)) * side;
            // Turning u round together with the face keeps opposite quads wound the same way when
            // seen from outside.
            const Vector3 u = Vector3::Scale(box.halfSize, UnitAlong(axis + 1)) * side;
            const Vector3 v = Vector3::Scale(box.halfSize, UnitAlong(axis + 2));
            AddQuad(corners, face - u - v, face + u - v, face + u + v, face - u + v);
        }
    }
    return corners;
}

std::vector<Vector3> Surface(const CapsuleGeometry& capsule) {
    constexpr int sides = 12;
    constexpr int bandsOfCap = 3;
    // The rings run from pole to pole, and the equator comes twice: once for each cap.
    const auto at = [&](int ring, int side) {
        const bool isUpper = ring > bandsOfCap;
        // Latitudes step by 30 degrees: rings 0 to 3 go from -90 to 0 on the lower cap, rings 4 to
        // 7 from 0 to 90 on the upper. The band between rings 3 and 4 is the straight part.
        const float latitude = static_cast<float>(ring - bandsOfCap - (isUpper ? 1 : 0)) * Math::Pi / (2 * bandsOfCap);
        const float longitude = static_cast<float>(side) * 2 * Math::Pi / sides;
        const Vector3 outward =
            UnitAlong(capsule.axis + 1) * std::cos(longitude) + UnitAlong(capsule.axis + 2) * std::sin(longitude);
        const float along = capsule.radius * std::sin(latitude) + capsule.straightLength * (isUpper ? 0.5f : -0.5f);
        return outward * (capsule.radius * std::cos(latitude)) + UnitAlong(capsule.axis) * along;
    };
    std::vector<Vector3> corners;
    for (int ring = 0; ring <= 2 * bandsOfCap; ++ring) {
        for (int side = 0; side < sides; ++side) {
            AddQuad(corners, at(ring, side), at(ring, side + 1), at(ring + 1, side + 1), at(ring + 1, side));
        }
    }
    return corners;
}

std::vector<Vector3> Surface(const MeshGeometry& mesh) {
    return mesh.corners;
}

}  // namespace

Bounds BoundsOf(const Geometry& geometry) {
    return std::visit([](const auto& form) { return Extent(form); }, geometry);
}

std::vector<Vector3> TrianglesOf(const Geometry& geometry) {
    return std::visit([](const auto& form) { return Surface(form); }, geometry);
}

}  // namespace Korvel
