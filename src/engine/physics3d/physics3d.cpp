/*
 * Answers ray and sphere queries against the world's colliders. RaycastAll and OverlapSphere ask
 * the simulation's synced space for candidates, drop those that the filter refuses, run Solid's
 * exact test on the rest and gather the hits in the caller's span through SortedResults. Raycast
 * is RaycastAll with room for one hit.
 */
#include "engine/physics3d/physics3d.h"

#include "engine/core/world.h"
#include "engine/physics/sorted_results.h"
#include "engine/physics3d/bullet/collider_space.h"
#include "engine/physics3d/bullet/simulation.h"

namespace Korvel {
namespace {

// Makes an infinite distance finite, as the ray's end point is computed from it; nothing beyond is
// hit.
constexpr float LongestRay = 1e5f;

bool Passes(const Collider& collider, QueryFilter filter) {
    return (filter.triggers || !collider.IsTrigger()) &&
           (filter.layerMask & LayerBit(collider.GetSceneObject().Layer())) != 0;
}

}  // namespace

Vector3 Physics3D::Gravity() {
    return World::Get<Simulation3D>().gravity;
}

void Physics3D::SetGravity(Vector3 gravity) {
    World::Get<Simulation3D>().gravity = gravity;
}

std::optional<RayHit> Physics3D::Raycast(const Ray& ray, float distance, QueryFilter filter) {
    RayHit hit;
    return RaycastAll(ray, distance, {&hit, 1}, filter) > 0 ? std::optional(hit) : std::nullopt;
}

int Physics3D::RaycastAll(const Ray& ray, float distance, std::span<RayHit> hits, QueryFilter filter) {
    distance = std::min(distance, LongestRay);
    // Written as negations so that a NaN distance or direction also gives no hits.
    if (!(distance > 0) || !(ray.direction.SqrMagnitude() > 0)) return 0;
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = from + ToBullet(ray.direction) * distance;
    // Equal distances go by serial, so ties don't depend on the order in which the space visits
    // colliders.
    SortedResults results(hits, [](const RayHit& each) { return std::pair(each.distance, each.collider->Serial()); });
    World::Get<Simulation3D>().SyncedSpace().ForEachAlong(
        from, to, filter.layerMask, [&](const PlacedCollider& placed) {
            if (!Passes(*placed.collider, filter)) return;
            if (const std::optional<Impact> impact = placed.solid->Raycast(from, to)) {
                // A fraction of 0.25 on a ray of distance 40 becomes a hit distance of 10.
                const RayHit hit{placed.collider, FromBullet(impact->point), FromBullet(impact->normal),
                                 static_cast<float>(impact->fraction * distance)};
                results.Add(hit);
            }
        });
    return results.Count();
}

int Physics3D::OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> found, QueryFilter filter) {
    const Solid sphere(CapsuleGeometry{radius}, Translation(ToBullet(center)));
    SortedResults results(found, [](const Ref<Collider>& each) { return each->Serial(); });
    World::Get<Simulation3D>().SyncedSpace().ForEachNear(
        sphere.Volume(), filter.layerMask, [&](const PlacedCollider& placed) {
            // The search goes by the sphere's bounding volume, which reaches beyond the sphere
            // itself, hence the exact test.
            if (Passes(*placed.collider, filter) && sphere.Overlaps(*placed.solid)) {
                results.Add(placed.collider);
            }
        });
    return results.Count();
}

}  // namespace Korvel
