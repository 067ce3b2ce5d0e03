#pragma once

#include <span>

#include "engine/physics2d/contact_filter_2d.h"

namespace Korvel {

class Collider2D;

struct RayHit2D {
    /// False for the empty hit.
    explicit operator bool() const { return bool(collider); }

    Ref<Collider2D> collider;
    Vector2 point;  ///< On the collider.
    Vector2 normal;
    float distance = 0.0f;  ///< How far the circle's centre travelled.
};

/// The world's 2D gravity, and queries. Each query writes as many results as fit, one for each collider, and returns
/// how many. Overlaps come in the order the colliders were enabled, hits nearest first.
class Physics2D {
public:
    using Found = std::span<Ref<Collider2D>>;

    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);

    static int OverlapCircle(Vector2 center, float radius, Found found, const ContactFilter2D& filter = {});
    static int OverlapBox(Vector2 center, Vector2 size, float degrees, Found found, const ContactFilter2D& filter = {});
    static int OverlapArea(Vector2 corner, Vector2 opposite, Found found, const ContactFilter2D& filter = {}) {
        return OverlapBox((corner + opposite) / 2, opposite - corner, 0.0f, found, filter);
    }

    /// A collider that the circle overlaps at the start is hit at distance 0, facing against `direction`.
    static int CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, std::span<RayHit2D> hits,
                          const ContactFilter2D& filter = {});
    static int Raycast(Vector2 origin, Vector2 direction, float distance, std::span<RayHit2D> hits,
                       const ContactFilter2D& filter = {}) {
        return CircleCast(origin, 0.0f, direction, distance, hits, filter);
    }
};

}  // namespace Korvel
