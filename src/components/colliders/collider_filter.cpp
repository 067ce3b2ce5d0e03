/*
 * Decides by trigger flag and layer whether a contact counts, and works out when the last one has
 * left.
 */
#include "components/colliders/collider_filter.h"

#include "engine/physics/collider_base.h"
#include "engine/scene/scene_object.h"
#include "level/model/level.h"
#include "level/setup/game_setup.h"

namespace Korvel::Core::Components {

bool ColliderFilter::Accepts(bool trigger) const {
    // Each mode is tested by the kind it refuses, so `AcceptAny` passes both.
    return trigger ? mode != FilterMode::AcceptCollider : mode != FilterMode::AcceptTrigger;
}

void ColliderFilter::EnsureLayer(Level& level) {
    if (layer < 0) layer = level.GetGameSetup()->defaultTriggerType;
}

bool ColliderFilter::Admits(const ColliderBase& other) const {
    return Accepts(other.IsTrigger()) && !Masks(other.GetSceneObject().Layer());
}

bool ColliderFilter::CountOut() {
    if (_itemCount == 0) return false;
    // From 2, one leaver gives 1 and false, the next 0 and true.
    return --_itemCount == 0;
}

}  // namespace Korvel::Core::Components
