#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider_watch.h"
#include "engine/physics/overlap_search.h"
#include "engine/physics3d/bullet/solid.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigid_body.h"

namespace Korvel {

/// An enabled collider as the simulation last saw it.
struct PlacedCollider {
    explicit PlacedCollider(Collider& collider) : watch(collider), collider(collider) {}

    bool IsScenery() const;
    bool Overlaps(const PlacedCollider& other) const {
        return Intersect(volume, other.volume) && solid->Overlaps(*other.solid);
    }

    ColliderWatch watch;
    bool moved = false;  ///< Or changed otherwise, since the last step.
    bool isNew = true;   ///< Not yet through a step.
    Ref<Collider> collider;
    Ref<RigidBody> body;
    Vector3 scale;
    std::shared_ptr<Solid> solid;  ///< Null while it has no form, or its body detects no collisions.
    btDbvtVolume volume;
    btDbvtNode* leaf = nullptr;
};

/// Every enabled 3D collider in a bounding-volume tree. Only those that moved are tested for overlaps.
class ColliderSpace {
public:
    using Visit = FunctionRef<void(const PlacedCollider&)>;

    void Add(Collider& collider);
    /// Catches up with the scene.
    void Sync();
    /// Notes this step's trigger overlaps.
    void FindOverlaps(ContactLedger& ledger);

    /// In the order they were enabled.
    void ForEach(Visit visit) const;
    void ForEachNear(const btDbvtVolume& volume, Visit visit) const;
    void ForEachAlong(const btVector3& from, const btVector3& to, Visit visit) const;

private:
    void Place(PlacedCollider& placed);
    void Remove(PlacedCollider& placed);

    std::vector<std::unique_ptr<PlacedCollider>> _colliders;
    OverlapSearch<PlacedCollider> _search;
    int _arrivals = 0;  ///< Since the last step.
    btDbvt _tree;
};

}  // namespace Korvel
