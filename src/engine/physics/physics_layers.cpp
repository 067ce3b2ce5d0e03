/*
 * Stores for each layer a mask of the layers it ignores, which LayerSeparation edits as it is
 * switched on and off.
 */
#include "engine/physics/physics_layers.h"

#include "engine/core/fields/fields.h"
#include "engine/core/world.h"

namespace Korvel {

void PhysicsLayers::SetMeeting(int first, int second, bool meet) {
    // Writing both directions keeps Meet symmetric.
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        int& ignored = World::Get<PhysicsLayers>()._ignored[layer & 31];
        ignored = meet ? ignored & ~LayerBit(other) : ignored | LayerBit(other);
    }
}

int PhysicsLayers::MaskOf(int layer) {
    // Nothing ignored gives ~0, which equals AllLayers. Ignoring layer 3 alone stores 8, so the
    // mask lacks just that bit.
    return ~World::Get<PhysicsLayers>()._ignored[layer & 31];
}

void LayerSeparation::Describe(Fields<LayerSeparation>& fields) {
    fields.Add("pairs", &LayerSeparation::pairs);
}

void LayerSeparation::OnEnable() {
    for (const Vector2Int pair : pairs) PhysicsLayers::SetMeeting(pair.x, pair.y, false);
}

void LayerSeparation::OnDisable() {
    for (const Vector2Int pair : pairs) PhysicsLayers::SetMeeting(pair.x, pair.y, true);
}

}  // namespace Korvel
