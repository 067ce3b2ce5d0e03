#pragma once

#include <array>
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
    bool moved = false;    ///< Or changed otherwise, since the last step.
    bool isNew = true;     ///< Not yet through a step.
    bool isNoted = false;  ///< Waits to be looked at by the next sync.
    bool isGone = false;   ///< Switched off, and leaves the space as the sync ends.
    Ref<Collider> collider;
    Ref<RigidBody> body;
    Vector3 scale;
    std::shared_ptr<Solid> solid;  ///< Null while it has no form, or its body detects no collisions.
    btDbvtVolume volume;
    btDbvtNode* leaf = nullptr;
    int layer = 0;  ///< Whose tree holds the leaf.
};

/// Every enabled 3D collider, in a bounding-volume tree for each layer, so that a search looks only among the layers
/// it asks for: a heap of things kept apart from one another doesn't search itself. A sync looks only at the colliders
/// it was told had changed, and only those that moved are tested for overlaps.
class ColliderSpace {
public:
    using Visit = FunctionRef<void(const PlacedCollider&)>;

    void Add(Collider& collider);
    /// The collider of that serial moved, changed or is being switched off.
    void NoteChange(std::uint64_t serial);
    /// Catches up with the scene.
    void Sync();
    /// Notes this step's trigger overlaps.
    void FindOverlaps(ContactLedger& ledger);

    /// In the order they were enabled.
    void ForEach(Visit visit) const;
    /// Those on the layers in `layers` whose bounds meet `volume`.
    void ForEachNear(const btDbvtVolume& volume, int layers, Visit visit) const;
    /// Those on the layers in `layers` whose bounds the segment crosses.
    void ForEachAlong(const btVector3& from, const btVector3& to, int layers, Visit visit) const;

private:
    PlacedCollider* Find(std::uint64_t serial) const;
    void Place(PlacedCollider& placed);
    void Remove(PlacedCollider& placed);
    /// Puts its leaf, at its volume, into the tree of `layer`.
    void Plant(PlacedCollider& placed, int layer);
    void Uproot(PlacedCollider& placed);
    template <class Search>
    void ForEachTree(int layers, const Search& search) const;

    std::vector<std::unique_ptr<PlacedCollider>> _colliders;  ///< In the order of their serials.
    std::vector<PlacedCollider*> _changed;                    ///< Noted since the last sync, each once.
    std::vector<PlacedCollider*> _syncing;                    ///< Those being synced.
    OverlapSearch<PlacedCollider> _search;
    int _arrivals = 0;  ///< Since the last step.
    std::array<btDbvt, 32> _trees;
    int _occupied = 0;  ///< The layers whose trees have leaves.
};

}  // namespace Korvel
