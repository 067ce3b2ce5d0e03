/*
 * Keeps a record of each collider added and sorts those with a usable shape into one bounding
 * volume tree for each layer. Changes are only noted at first, and `Sync` later takes them from
 * the queue and places or removes the colliders, so searches see the scene as of the last sync.
 * `_occupied` has a bit set for each tree that holds leaves, which spares searches the empty ones.
 * Leaves and queues point straight at the records, which is why these are allocated singly and
 * stay put as the list grows.
 */
#include "engine/physics3d/bullet/collider_space.h"

#include <bit>

#include "engine/physics/finite.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics3d/character_capsule.h"

namespace Korvel {
namespace {

/// A leaf is this much larger than its collider, so that small moves leave the tree alone.
constexpr btScalar LeafSlack = 0.25;
/// A world scale wavers by rounding as its object turns.
constexpr float ScaleTolerance = 1e-4f;

// After this many arrivals since the last overlap search, the trees are rebuilt whole.
constexpr int ManyColliders = 32;
constexpr int FewLeaves = 8;  ///< Rebuilding the tree pairs up this many by exhaustive search.

struct LeafVisitor final : btDbvt::ICollide {
    explicit LeafVisitor(ColliderSpace::Visit visit) : visit(visit) {}

    using ICollide::Process;
    // The data is the record that `Plant` handed to the tree, so nothing else may be inserted
    // there.
    void Process(const btDbvtNode* leaf) override { visit(*static_cast<const PlacedCollider*>(leaf->data)); }

    ColliderSpace::Visit visit;
};

}  // namespace

bool PlacedCollider::IsScenery() const {
    return !body && !collider.As<CharacterCapsule>();
}

void ColliderSpace::Add(Collider& collider) {
    // `Find` searches by halving, so the list must stay sorted by serial. Appending keeps it so
    // only if each newcomer's serial is higher than those before.
    _colliders.push_back(std::make_unique<PlacedCollider>(collider));
    NoteChange(collider.Serial());
    ++_arrivals;
}

void ColliderSpace::NoteChange(std::uint64_t serial) {
    // A collider that is already waiting isn't queued twice, however often it changes, and an
    // unknown serial is ignored.
    if (PlacedCollider* placed = Find(serial); placed && !std::exchange(placed->isNoted, true)) {
        _changed.push_back(placed);
    }
}

void ColliderSpace::Sync() {
    if (_changed.empty()) return;
    // Changes noted while the loop runs go into the other list and wait for the next sync, so the
    // one being walked doesn't grow.
    _syncing.swap(_changed);
    bool anyGone = false;
    for (PlacedCollider* placed : _syncing) {
        placed->isNoted = false;
        if (placed->isGone) continue;
        if (!placed->watch.IsCurrent()) {
            Remove(*placed);
            // Only marked here and erased after the loop, since the queue still points at the
            // record.
            placed->isGone = anyGone = true;
        } else if (placed->watch.TakeChange()) {
            Place(*placed);
        }
    }
    _syncing.clear();
    if (anyGone)
        std::erase_if(_colliders, [](const std::unique_ptr<PlacedCollider>& placed) { return placed->isGone; });
}

PlacedCollider* ColliderSpace::Find(std::uint64_t serial) const {
    const auto found = std::ranges::lower_bound(
        _colliders, serial, {}, [](const std::unique_ptr<PlacedCollider>& each) { return each->watch.Serial(); });
    return found != _colliders.end() && (*found)->watch.Serial() == serial ? found->get() : nullptr;
}

void ColliderSpace::Place(PlacedCollider& placed) {
    const Pose pose = placed.collider->GeometryPose();
    const Vector3 scale = placed.collider->GetTransform().LossyScale();
    const Ref<RigidBody> lastBody = std::exchange(placed.body, placed.watch.Attach<RigidBody>());
    placed.moved = true;
    // A place or scale that isn't finite would spoil the tree's bounds. Removing also drops the
    // solid, so a later good pose builds it afresh.
    if ((placed.body && !placed.body->DetectsCollisions()) || !IsFinite(pose) || !IsFinite(scale))
        return Remove(placed);

    // The change of form is asked for first, so that it is taken even when another reason alone
    // would do.
    if (placed.watch.TakeChangeOfForm() || !placed.solid || placed.body != lastBody ||
        !Vector3::Approximately(scale, placed.scale, ScaleTolerance)) {
        const std::optional<Geometry> geometry = placed.collider->GeometryAt(scale);
        if (!geometry || !IsFinite(BoundsOf(*geometry).extents)) return Remove(placed);
        // A new solid and not an edit of the old one: actors tell changes by the pointer, and may
        // still hold the old solid until they rebuild.
        placed.solid = std::make_shared<Solid>(*geometry);
        placed.scale = scale;
    }
    placed.solid->transform = ToBullet(pose);
    placed.volume = placed.solid->Volume();
    Plant(placed, placed.collider->GetSceneObject().Layer() & 31);
}

void ColliderSpace::Remove(PlacedCollider& placed) {
    Uproot(placed);
    placed.solid.reset();
}

void ColliderSpace::Plant(PlacedCollider& placed, int layer) {
    // A leaf belongs to its layer's tree, so it must leave the old one while `placed.layer` still
    // names it.
    if (placed.leaf && placed.layer != layer) Uproot(placed);
    // A copy, because the tree widens the volume it is given. A new leaf fits exactly and gains
    // its slack the first time the collider moves out of it.
    btDbvtVolume roomy = placed.volume;
    if (placed.leaf) {
        _trees[layer].update(placed.leaf, roomy, LeafSlack);
    } else {
        placed.leaf = _trees[layer].insert(roomy, &placed);
        placed.layer = layer;
        _occupied |= LayerBit(layer);
    }
}

void ColliderSpace::Uproot(PlacedCollider& placed) {
    if (!placed.leaf) return;
    btDbvt& tree = _trees[placed.layer];
    tree.remove(std::exchange(placed.leaf, nullptr));
    if (tree.empty()) _occupied &= ~LayerBit(placed.layer);
}

void ColliderSpace::FindOverlaps(ContactLedger& ledger) {
    // A level's colliders arrive in order along its road, which makes a list of a tree.
    if (std::exchange(_arrivals, 0) >= ManyColliders) {
        for (btDbvt& tree : _trees) tree.optimizeTopDown(FewLeaves);
    }
    _search.Run(_colliders, ledger, [this](const PlacedCollider& mover, Visit visit) {
        if (mover.solid) ForEachNear(mover.volume, PhysicsLayers::MaskOf(mover.layer), visit);
    });
}

void ColliderSpace::ForEach(Visit visit) const {
    for (const std::unique_ptr<PlacedCollider>& placed : _colliders) {
        if (placed->solid) visit(*placed);
    }
}

template <class Search>
void ColliderSpace::ForEachTree(int layers, const Search& search) const {
    // Each round clears the lowest bit. Layers 22 with 20 occupied leave 20, which visits trees 2
    // and 4.
    for (auto wanted = static_cast<std::uint32_t>(layers & _occupied); wanted != 0; wanted &= wanted - 1) {
        search(_trees[std::countr_zero(wanted)]);
    }
}

// Compares boxes only, and leaves may be wider than their colliders, so what is visited is near
// but need not touch.
void ColliderSpace::ForEachNear(const btDbvtVolume& volume, int layers, Visit visit) const {
    LeafVisitor visitor(visit);
    ForEachTree(layers, [&](const btDbvt& tree) { tree.collideTV(tree.m_root, volume, visitor); });
}

void ColliderSpace::ForEachAlong(const btVector3& from, const btVector3& to, int layers, Visit visit) const {
    LeafVisitor visitor(visit);
    ForEachTree(layers, [&](const btDbvt& tree) { btDbvt::rayTest(tree.m_root, from, to, visitor); });
}

}  // namespace Korvel
