#pragma once

#include "engine/physics3d/character_capsule.h"

namespace Korvel {

struct WalkResult {
    Vector3 correction;  ///< Gets the capsule out of what it was in, and is no part of its velocity.
    Vector3 travel;
    CharacterCapsule::Blocked blocked;
};

/// Sweeps and slides the capsule by `motion`, without moving its object.
WalkResult WalkCapsule(const CharacterCapsule& capsule, Vector3 motion);

}  // namespace Korvel
