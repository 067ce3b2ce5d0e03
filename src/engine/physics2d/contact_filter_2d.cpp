/*
 * Tests a collider against the filter's trigger, layer and depth conditions, and a contact normal
 * against its range of angles.
 */
#include "engine/physics2d/contact_filter_2d.h"

#include "engine/physics2d/collider_2d.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

bool ContactFilter2D::Passes(const Collider2D& collider) const {
    const float depth = collider.GetTransform().Position().z;
    return (useTriggers || !collider.IsTrigger()) &&
           (!useLayerMask || (layerMask & LayerBit(collider.GetSceneObject().Layer())) != 0) &&
           (!useDepth || (depth >= minDepth && depth <= maxDepth));
}

bool ContactFilter2D::PassesNormal(Vector2 normal) const {
    if (!useNormalAngle) return true;
    const float angle = std::atan2(normal.y, normal.x) * Math::Rad2Deg;
    // Measuring from the range's start handles wrapping: for 260 to 280, a normal at -90 gives
    // -350, which repeats to 10, within 20.
    const bool isInside = Math::Repeat(angle - minNormalAngle, 360.0f) <= maxNormalAngle - minNormalAngle;
    return isInside != useOutsideNormalAngle;
}

}  // namespace Korvel
