#pragma once

#include "engine/physics/physics_layers.h"

namespace Korvel {

class Collider2D;

/// Narrows a 2D query or contact list. As constructed it lets everything through.
struct ContactFilter2D {
    static ContactFilter2D ForLayers(int layerMask) { return {.useLayerMask = true, .layerMask = layerMask}; }

    bool Passes(const Collider2D& collider) const;
    bool PassesNormal(Vector2 normal) const;

    bool useTriggers = true;

    bool useLayerMask = false;
    int layerMask = AllLayers;

    bool useDepth = false;  ///< By the z of the collider's object.
    float minDepth = -Math::Infinity;
    float maxDepth = Math::Infinity;

    bool useNormalAngle = false;
    bool useOutsideNormalAngle = false;  ///< Takes the normals outside the range instead.
    float minNormalAngle = 0.0f;         ///< Degrees from x towards y: level ground is at 90.
    float maxNormalAngle = 360.0f;
};

}  // namespace Korvel
