/*
 * Casts a ray for ground and returns the first listed hit outside the character's own hierarchy,
 * or nothing.
 */
#include "game/runner/ground_probe.h"

#include <array>

#include "engine/physics3d/collider.h"

namespace Korvel::Runner {

std::optional<RayHit> ProbeGround(const Transform& character, const Ray& ray, float distance, int layerMask) {
    // There is room for several hits because the character's own colliders may be among them.
    std::array<RayHit, 8> hits;
    const int count = Physics3D::RaycastAll(ray, distance, hits, {.layerMask = layerMask, .triggers = false});
    for (const RayHit& hit : std::span(hits).first(count)) {
        if (!hit.collider->GetTransform().IsUnder(character)) return hit;
    }
    return std::nullopt;
}

}  // namespace Korvel::Runner
