/*
 * Answers overlap and circle-cast queries against the colliders on the simulation's stage. Each
 * query gathers candidates by bounding box, applies the caller's filter, tests the exact shapes
 * and puts what it finds in order in the caller's span. Input that isn't finite is turned away
 * before it reaches Box2D.
 */
#include "engine/physics2d/physics2d.h"

#include "engine/core/world.h"
#include "engine/physics/finite.h"
#include "engine/physics/sorted_results.h"
#include "engine/physics2d/box2d/simulation.h"
#include "engine/physics2d/box2d/stage.h"

namespace Korvel {
namespace {

constexpr float LongestCast = 1e4f;
constexpr float CastPrecision = 1e-3f;
constexpr int MaxCastSteps = 32;

int Overlap(const b2Shape& shape, const b2Transform& at, Physics2D::Found found, const ContactFilter2D& filter) {
    b2AABB area;
    shape.ComputeAABB(&area, at, 0);
    // Ordering by serial makes the result independent of the order in which the stage visits
    // colliders.
    SortedResults results(found, [](const Ref<Collider2D>& each) { return each->Serial(); });
    World::Get<Simulation2D>().SyncedStage().ForEachNear(area, [&](const PlacedCollider2D& placed) {
        if (filter.Passes(*placed.collider) && placed.Overlaps(shape, at)) results.Add(placed.collider);
    });
    return results.Count();
}

/// Steps the circle along by what is known to be free.
std::optional<RayHit2D> Cast(const b2Fixture& fixture, Vector2 origin, float radius, Vector2 direction,
                             float distance) {
    const b2Shape& shape = *fixture.GetShape();
    // Only a circle's radius is part of its shape here; the skin that Box2D puts around polygons
    // is left out.
    const float shapeRadius = shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f;
    b2Vec2 center;
    b2DistanceInput input{
        .transformA = fixture.GetBody()->GetTransform(), .transformB = ToBox2D({}, 0), .useRadii = false};
    input.proxyA.Set(&shape, 0);
    // The proxy keeps a pointer to `center`, so moving that below moves the proxy too.
    input.proxyB.Set(&center, 1, 0);

    RayHit2D hit{.point = origin, .normal = -direction};
    for (int step = 0; step < MaxCastSteps && hit.distance <= distance; ++step) {
        center = ToBox2D(origin + direction * hit.distance);
        b2SimplexCache cache{};
        b2DistanceOutput nearest;
        b2Distance(&nearest, &cache, &input);
        const float gap = nearest.distance - radius - shapeRadius;
        const Vector2 away = FromBox2D(nearest.pointB - nearest.pointA).Normalized();
        // A cast that starts in contact keeps the reversed direction as its normal. Almost at zero
        // distance `away` is unreliable, so the previous step's normal stands.
        if (step > 0 && nearest.distance > CastPrecision) hit.normal = away;
        hit.point = FromBox2D(nearest.pointA) + away * shapeRadius;
        if (gap <= CastPrecision) return hit;

        const float approach = -Vector2::Dot(away, direction);
        // A convex shape lies wholly behind the plane through its nearest point, so a circle not
        // closing in on that plane cannot hit it.
        if (approach <= 0) break;
        hit.normal = away;
        // The distance to that plane along the cast: a gap of 2 closed at 0.5 per unit allows a
        // move of 4.
        hit.distance += gap / approach;
    }
    return std::nullopt;
}

}  // namespace

Vector2 Physics2D::Gravity() {
    return World::Get<Simulation2D>().gravity;
}

void Physics2D::SetGravity(Vector2 gravity) {
    World::Get<Simulation2D>().gravity = gravity;
}

int Physics2D::OverlapCircle(Vector2 center, float radius, Found found, const ContactFilter2D& filter) {
    // The negated test turns away a NaN radius along with negative ones.
    if (!IsFinite(center) || !(radius >= 0)) return 0;
    b2CircleShape circle;
    circle.m_radius = radius;
    return Overlap(circle, ToBox2D(center, 0), found, filter);
}

int Physics2D::OverlapBox(Vector2 center, Vector2 size, float degrees, Found found, const ContactFilter2D& filter) {
    if (!IsFinite(center + size) || !std::isfinite(degrees)) return 0;
    b2PolygonShape box;
    box.SetAsBox(std::abs(size.x) / 2, std::abs(size.y) / 2);
    // `b2PolygonShape` starts with a skin radius, which would make the box reach past its size.
    box.m_radius = 0;
    return Overlap(box, ToBox2D(center, degrees), found, filter);
}

int Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, std::span<RayHit2D> hits,
                          const ContactFilter2D& filter) {
    // Turns an infinite distance into one that passes the finite check below.
    distance = std::min(distance, LongestCast);
    direction = direction.Normalized();
    radius = std::abs(radius);
    const Vector2 end = origin + direction * distance;
    const Vector2 rim(radius, radius);
    if (!IsFinite(end + rim)) return 0;

    SortedResults results(hits, [](const RayHit2D& each) { return std::pair(each.distance, each.collider->Serial()); });
    const b2AABB swept{ToBox2D(Vector2::Min(origin, end) - rim), ToBox2D(Vector2::Max(origin, end) + rim)};
    World::Get<Simulation2D>().SyncedStage().ForEachNear(swept, [&](const PlacedCollider2D& placed) {
        if (!filter.Passes(*placed.collider)) return;
        std::optional<RayHit2D> first;
        for (const b2Fixture* fixture : placed.fixtures) {
            const std::optional<RayHit2D> hit = Cast(*fixture, origin, radius, direction, distance);
            if (hit && (!first || hit->distance < first->distance)) first = hit;
        }
        // The normal is tested on the collider's nearest hit alone; a farther fixture does not
        // stand in for it.
        if (!first || !filter.PassesNormal(first->normal)) return;
        // Must be set before `Add`, because the sort key reads the collider's serial.
        first->collider = placed.collider;
        results.Add(*first);
    });
    return results.Count();
}

}  // namespace Korvel
