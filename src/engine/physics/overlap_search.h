#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/collider_base.h"
#include "engine/physics/contact_ledger.h"

namespace Korvel {

/// Finds a step's trigger overlaps, in 2D or 3D. Only pairs in which something has moved are tested.
///
/// `Placed` is a simulation's record of a collider.
template <class Placed>
class OverlapSearch {
public:
    /// `colliders` are in the order of their serials. `forEachNear(placed, visit)` visits those that it might overlap.
    template <class ForEachNear>
    void Run(const std::vector<std::unique_ptr<Placed>>& colliders, ContactLedger& ledger,
             const ForEachNear& forEachNear) {
        _moved.clear();
        for (const std::unique_ptr<Placed>& placed : colliders) {
            if (placed->moved) _moved.push_back(placed.get());
        }
        ledger.KeepOverlaps([this](const ColliderBase& each) {
            return !std::ranges::binary_search(_moved, each.Serial(), {}, SerialOf);
        });
        for (const Placed* mover : _moved) {
            forEachNear(*mover, [&](const Placed& other) {
                const bool isOthersTurn = other.moved && SerialOf(&other) <= SerialOf(mover);
                if (!isOthersTurn && Triggers(*mover, other)) ledger.AddOverlap(*mover->collider, *other.collider);
            });
        }
        for (Placed* mover : _moved) mover->moved = mover->isNew = false;
    }

private:
    static std::uint64_t SerialOf(const Placed* placed) { return placed->collider->Serial(); }

    static bool Triggers(const Placed& a, const Placed& b) {
        // A zone that was laid on the ground hasn't been entered by the ground.
        const bool areLaidTogether = a.isNew && b.isNew && a.IsScenery() && b.IsScenery();
        return (a.collider->IsTrigger() || b.collider->IsTrigger()) && !areLaidTogether &&
               a.collider->MayTouch(*b.collider) && a.Overlaps(b);
    }

    std::vector<Placed*> _moved;
};

}  // namespace Korvel
