/*
 * Turns a collider's geometry into a Bullet shape at a fixed placement, and answers overlap,
 * push-out, sweep, ray and closest-point queries on it. Most queries work on convex pieces:
 * ForEachPiece hands out a convex shape whole and a mesh triangle by triangle, and GapBetween
 * measures the distance to each. Bullet measures between cores, the shapes without their margins,
 * so the margins are taken off afterwards. WayOutOf and Sweep need the solid they are called on to
 * be convex, while the other one may be a mesh.
 */
#include "engine/physics3d/bullet/solid.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btConvexHullComputer.h>

namespace Korvel {
namespace {

/// Bullet rounds corners by this much. It is also the least half-size of any shape.
constexpr btScalar Margin = 0.004;

/// The gap between two convex shapes, negative while only their margins overlap.
struct Gap {
    btScalar width;
    btVector3 direction;  ///< From the second shape to the first.
};

/// Nothing when the shapes overlap beyond their margins.
std::optional<Gap> GapBetween(const btConvexShape& a, const btTransform& aAt, const btConvexShape& b,
                              const btTransform& bAt) {
    btGjkEpaSolver2::sResults result;
    // The lower limit also guards the division by the distance below.
    if (!btGjkEpaSolver2::Distance(&a, aAt, &b, bAt, {1, 0, 0}, result) || result.distance < 1e-9) return std::nullopt;
    // Cores 0.006 apart with margins of 0.004 each give a width of -0.002: the surfaces overlap,
    // yet the direction is still known.
    return Gap{result.distance - a.getMargin() - b.getMargin(),
               (result.witnesses[0] - result.witnesses[1]) / result.distance};
}

template <class Visit>
struct TriangleVisitor final : btTriangleCallback {
    explicit TriangleVisitor(const Visit& visit) : visit(visit) {}

    void processTriangle(btVector3* corners, int, int) override {
        // The triangle lives only for this call, so a visitor mustn't keep a reference to it.
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // A triangle starts with Bullet's default margin, which would thicken the mesh's surface.
        triangle.setMargin(0);
        visit(triangle);
    }

    const Visit& visit;
};

struct NearestSweepImpact final : btCollisionWorld::ConvexResultCallback {
    // The motion mustn't be zero, as it would have no direction.
    explicit NearestSweepImpact(const btVector3& motion) : direction(motion.normalized()) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool) override {
        constexpr btScalar leastApproach = 1e-4;
        // Counts a hit only if the motion goes into the surface. A shape that already touches a
        // floor can thus slide along it or leave it without being stopped at fraction 0.
        if (hit.m_hitFraction < m_closestHitFraction && hit.m_hitNormalLocal.dot(direction) < -leastApproach) {
            m_closestHitFraction = hit.m_hitFraction;
            impact = {hit.m_hitFraction, hit.m_hitPointLocal, hit.m_hitNormalLocal};
        }
        // Tells Bullet the nearest accepted hit, so that it can pass over what lies beyond.
        return m_closestHitFraction;
    }

    btVector3 direction;
    std::optional<Impact> impact;
};

/// Whether the point at `centre`, in a box's space, comes within `reach` of the box's core.
bool Reaches(const btVector3& centre, const btBoxShape& box, btScalar reach) {
    const btVector3 half = box.getHalfExtentsWithoutMargin();
    // Clamping gives the core's nearest point. For a half-size of 1 and a centre at (3, 0, 0) that
    // is (1, 0, 0), so a reach of 2 just suffices. A centre inside the core is its own nearest
    // point and is reached at once.
    const btVector3 nearest(std::clamp(centre.x(), -half.x(), half.x()), std::clamp(centre.y(), -half.y(), half.y()),
                            std::clamp(centre.z(), -half.z(), half.z()));
    return (centre - nearest).length2() <= reach * reach;
}

/// Bullet's result callbacks want an object to name, and read only its placement.
btCollisionObject ObjectAt(const btTransform& transform) {
    btCollisionObject object;
    object.setWorldTransform(transform);
    return object;
}

}  // namespace

Solid::Solid(const Geometry& geometry, const btTransform& transform) : transform(transform) {
    std::visit([this](const auto& form) { Build(form); }, geometry);
}

void Solid::Build(const BoxGeometry& box) {
    btVector3 halfSize = ToBullet(box.halfSize).absolute();
    // Bullet takes a box's margin out of its half-size, so anything thinner would have a core of
    // negative size. A flat side of 0 becomes 0.004, with a core of 0.
    halfSize.setMax({Margin, Margin, Margin});
    _shape = std::make_unique<btBoxShape>(halfSize);
    // Keeps the outer size and resizes the core: a half-size of 1 has a core of 0.996.
    _shape->setMargin(Margin);
}

void Solid::Build(const CapsuleGeometry& capsule) {
    const btScalar radius = std::max<btScalar>(Margin, capsule.radius);
    // Without a straight part it is a plain sphere, which also lets SphereMeets answer for it. For
    // spheres and capsules the radius itself serves as the margin, so none is set.
    if (capsule.straightLength <= 0) {
        _shape = std::make_unique<btSphereShape>(radius);
    } else if (capsule.axis == 0) {
        _shape = std::make_unique<btCapsuleShapeX>(radius, capsule.straightLength);
    } else if (capsule.axis == 1) {
        _shape = std::make_unique<btCapsuleShape>(radius, capsule.straightLength);
    } else {
        _shape = std::make_unique<btCapsuleShapeZ>(radius, capsule.straightLength);
    }
}

void Solid::Build(const MeshGeometry& mesh) {
    const std::vector<Vector3>& corners = mesh.corners;
    if (mesh.convex) {
        btConvexHullComputer hull;
        // Reads the coordinates straight from memory, which needs at least one corner and a
        // Vector3 that starts with three adjacent floats.
        hull.compute(&corners.front().x, sizeof(Vector3), static_cast<int>(corners.size()), 0, 0);
        auto shape = std::make_unique<btConvexHullShape>();
        // Passing false puts off recomputing the bounds until all points are in; recalcLocalAabb
        // then does it once.
        for (int i = 0; i < hull.vertices.size(); ++i) shape->addPoint(hull.vertices[i], false);
        // A hull's margin lies outside its points, so the shape ends up 0.004 larger all round,
        // unlike a box.
        shape->setMargin(Margin);
        shape->recalcLocalAabb();
        _shape = std::move(shape);
        return;
    }
    // The mesh shape refers to these triangles without copying them, so they have to live as long
    // as it does.
    _triangles = std::make_unique<btTriangleMesh>();
    // Three corners make a triangle and an incomplete last one is dropped: 7 corners give 2
    // triangles.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        _triangles->addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
    }
    _shape = std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), true);
}

btDbvtVolume Solid::Volume() const {
    btVector3 min, max;
    _shape->getAabb(transform, min, max);
    return btDbvtVolume::FromMM(min, max);
}

template <class Visit>
void Solid::ForEachPiece(const btDbvtVolume& volume, const Visit& visit) const {
    // A convex shape is visited even if it lies outside `volume`, which merely narrows the search
    // in a mesh.
    if (_shape->isConvex()) return visit(Convex());
    btVector3 min, max;
    // The box around the turned volume can be larger than the volume, so extra triangles may be
    // visited, but none that meet it are missed.
    btTransformAabb(volume.Mins(), volume.Maxs(), 0, transform.inverse(), min, max);
    TriangleVisitor visitor(visit);
    static_cast<const btConcaveShape&>(*_shape).processAllTriangles(&visitor, min, max);
}

// The common pairs of triggers, answered as the distance search between the cores would answer them: a sphere's core
// is its centre, and all of it is margin.
std::optional<bool> Solid::SphereMeets(const Solid& sphere, const Solid& other) {
    // Nothing means there is no shortcut for this pair, not that the two are apart.
    if (sphere._shape->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return std::nullopt;
    const btScalar radius = static_cast<const btSphereShape&>(*sphere._shape).getRadius();
    const btVector3& centre = sphere.transform.getOrigin();
    switch (other._shape->getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar reach = radius + static_cast<const btSphereShape&>(*other._shape).getRadius();
            // Touching counts: radii 1 and 0.5 meet at a distance of exactly 1.5, just as a gap of
            // width 0 does in Overlaps.
            return centre.distance2(other.transform.getOrigin()) <= reach * reach;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(*other._shape);
            return Reaches(other.transform.invXform(centre), box, radius + box.getMargin());
        }
        default: return std::nullopt;
    }
}

bool Solid::Overlaps(const Solid& other) const {
    // A mesh hands the question to its convex partner. Two meshes never overlap.
    if (!_shape->isConvex()) return other._shape->isConvex() && other.Overlaps(*this);
    std::optional<bool> met = SphereMeets(*this, other);
    if (!met) met = SphereMeets(other, *this);
    if (met) return *met;
    bool overlaps = false;
    other.ForEachPiece(Volume(), [&](const btConvexShape& piece) {
        // The visit can't be broken off, so the remaining pieces are passed over once one
        // overlaps.
        if (overlaps) return;
        const std::optional<Gap> gap = GapBetween(Convex(), transform, piece, other.transform);
        overlaps = !gap || gap->width <= 0;
    });
    return overlaps;
}

// The shift that frees this solid from the piece it is deepest in. Shifts aren't added up, so one
// call needn't clear several pieces at once.
btVector3 Solid::WayOutOf(const Solid& other) const {
    btVector3 longest(0, 0, 0);
    other.ForEachPiece(Volume(), [&](const btConvexShape& piece) {
        btVector3 way(0, 0, 0);
        btGjkEpaSolver2::sResults deep;
        if (const std::optional<Gap> gap = GapBetween(Convex(), transform, piece, other.transform)) {
            // Only the margins overlap here, or nothing does, in which case the shift is zero.
            way = gap->direction * std::max(-gap->width, 0.0);
        } else if (btGjkEpaSolver2::Penetration(&Convex(), transform, &piece, other.transform, {0, 1, 0}, deep)) {
            way = deep.witnesses[1] - deep.witnesses[0];
        }
        if (way.length2() > longest.length2()) longest = way;
    });
    return longest;
}

std::optional<Impact> Solid::Sweep(const btVector3& motion, const Solid& other) const {
    btCollisionObject target = ObjectAt(other.transform);
    NearestSweepImpact nearest(motion);
    // The motion is applied on the left, so it is in world space and the rotation stays the same
    // throughout.
    btCollisionWorld::objectQuerySingle(&Convex(), transform, Translation(motion) * transform, &target,
                                        other._shape.get(), other.transform, nearest, 0);
    return nearest.impact;
}

std::optional<Impact> Solid::Raycast(const btVector3& from, const btVector3& to) const {
    if (_shape->isConvex()) return RaycastConvex(from, to);
    btCollisionObject target = ObjectAt(transform);
    btCollisionWorld::ClosestRayResultCallback nearest(from, to);
    btCollisionWorld::rayTestSingle(Translation(from), Translation(to), &target, _shape.get(), transform, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    return Impact{nearest.m_closestHitFraction, nearest.m_hitPointWorld, nearest.m_hitNormalWorld};
}

/// Steps along the ray by what is known to be free. Bullet's own convex ray test is off by millimetres on round shapes.
std::optional<Impact> Solid::RaycastConvex(const btVector3& from, const btVector3& to) const {
    constexpr int maxSteps = 32;
    constexpr btScalar precision = 1e-6;
    const btSphereShape dot(0);
    Impact impact{0, from, {0, 0, 0}};
    for (int step = 0; step < maxSteps && impact.fraction <= 1; ++step) {
        const std::optional<Gap> gap = GapBetween(dot, Translation(impact.point), Convex(), transform);
        // An overlap on the first step means the ray starts inside, which is no hit. Later it
        // means that rounding carried the point slightly too far, so the last normal still holds.
        if (!gap || gap->width < -precision) return step > 0 ? std::optional(impact) : std::nullopt;
        // How much of the gap the whole ray would close. At zero or less it runs alongside or
        // away, and misses.
        const btScalar approach = gap->direction.dot(from - to);
        if (approach <= 0) break;
        impact.normal = gap->direction;
        if (gap->width <= precision) return impact;
        // The shape lies wholly behind the plane across the gap, so advancing up to that plane
        // can't skip it. A ray 10 long, straight at a wall 4 away, goes to fraction 0.4 and finds
        // the gap closed on the next step. Passing fraction 1 or running out of steps counts as a
        // miss.
        impact.fraction += gap->width / approach;
        impact.point = from.lerp(to, impact.fraction);
    }
    return std::nullopt;
}

btVector3 Solid::ClosestPoint(const btVector3& point) const {
    const btSphereShape dot(0);
    btVector3 closest = point;
    btScalar least = BT_LARGE_FLOAT;
    ForEachPiece(Volume(), [&](const btConvexShape& piece) {
        // A point inside a piece gets width 0 and no direction, and so is its own closest point,
        // as is one within the margin.
        const Gap gap = GapBetween(dot, Translation(point), piece, transform).value_or(Gap{0, {0, 0, 0}});
        if (gap.width >= least) return;
        least = gap.width;
        closest = point - gap.direction * std::max(gap.width, 0.0);
    });
    return closest;
}

}  // namespace Korvel
