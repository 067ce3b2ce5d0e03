/*
 * Runs 2D overlap queries into the buffer shared by these lists, then wraps the number of hits in
 * a new list. Making that list invalidates the one before, whose results the query may already
 * have overwritten.
 */
#include "foundation/physics/query_lists_2d.h"

#include "engine/physics2d/collider_2d.h"

namespace Korvel {

Collider2dList Collider2dList::OverlapBoundsWithOffset(const Collider2D& collider, const ContactFilter2D& filter,
                                                       Vector2 offset) {
    const Bounds bounds = collider.WorldBounds();
    // The bounds are reduced to their x and y corners, and both move by the same offset.
    return Collider2dList(
        Physics2D::OverlapArea(bounds.Min().XY() + offset, bounds.Max().XY() + offset, Buffer(), filter));
}

Collider2dList Collider2dList::OverlapCircle(Vector2 position, float radius, int layerMask) {
    return Collider2dList(Physics2D::OverlapCircle(position, radius, Buffer(), ContactFilter2D::ForLayers(layerMask)));
}

Collider2dList Collider2dList::OverlapBox(Vector2 position, Vector2 size, int layerMask, float angle) {
    return Collider2dList(
        Physics2D::OverlapBox(position, size, angle, Buffer(), ContactFilter2D::ForLayers(layerMask)));
}

}  // namespace Korvel
