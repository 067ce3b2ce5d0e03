#pragma once

#include <optional>
#include <span>

#include "engine/physics/physics_layers.h"

namespace Korvel {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

/// The colliders that a query can find.
struct QueryFilter {
    int layerMask = AllLayers;
    bool triggers = true;
};

/// The world's 3D gravity, and queries. A query sees colliders where their transforms are now.
class Physics3D {
public:
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);

    /// The nearest hit. A ray misses a collider that it starts inside.
    static std::optional<RayHit> Raycast(const Ray& ray, float distance = Math::Infinity, QueryFilter filter = {});
    /// One hit for each collider, nearest first, as many as fit. Returns how many.
    static int RaycastAll(const Ray& ray, float distance, std::span<RayHit> hits, QueryFilter filter = {});
    /// In the order they were enabled, as many as fit. Returns how many.
    static int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> found, QueryFilter filter = {});
};

}  // namespace Korvel
