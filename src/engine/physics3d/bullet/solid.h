#pragma once

#include <memory>
#include <optional>

#include "engine/physics3d/bullet/bullet.h"
#include "engine/physics3d/geometry.h"

namespace Korvel {

/// Where a ray or a swept shape first meets a solid.
struct Impact {
    btScalar fraction = 1;  ///< Of the way travelled.
    btVector3 point;
    btVector3 normal;
};

/// A geometry at a place in the world, and the exact tests against it.
class Solid {
public:
    explicit Solid(const Geometry& geometry, const btTransform& transform = btTransform::getIdentity());

    btCollisionShape& Shape() const { return *_shape; }
    btDbvtVolume Volume() const;

    /// One of the two must be convex.
    bool Overlaps(const Solid& other) const;
    /// The shortest move that takes this convex solid out of `other`; zero when they are apart.
    btVector3 WayOutOf(const Solid& other) const;
    /// Moves this convex solid by `motion` against `other`. Surfaces that it runs along or leaves don't count.
    std::optional<Impact> Sweep(const btVector3& motion, const Solid& other) const;
    /// A ray that starts inside a convex solid misses it.
    std::optional<Impact> Raycast(const btVector3& from, const btVector3& to) const;
    /// `point` itself when it is inside a convex solid.
    btVector3 ClosestPoint(const btVector3& point) const;

    btTransform transform;

private:
    void Build(const BoxGeometry& box);
    void Build(const CapsuleGeometry& capsule);
    void Build(const MeshGeometry& mesh);

    std::optional<Impact> RaycastConvex(const btVector3& from, const btVector3& to) const;

    /// Whether `sphere` overlaps `other`, for the forms that need no search; none for the others.
    static std::optional<bool> SphereMeets(const Solid& sphere, const Solid& other);
    const btConvexShape& Convex() const { return static_cast<const btConvexShape&>(*_shape); }
    /// Visits the whole solid if it is convex, else those of its triangles that are near `volume`.
    template <class Visit>
    void ForEachPiece(const btDbvtVolume& volume, const Visit& visit) const;

    std::unique_ptr<btTriangleMesh> _triangles;
    std::unique_ptr<btCollisionShape> _shape;
};

}  // namespace Korvel
