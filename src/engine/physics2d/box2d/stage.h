#pragma once

#include <map>

#include "engine/physics/overlap_search.h"
#include "engine/physics/roster.h"
#include "engine/physics2d/box2d/link.h"
#include "engine/physics2d/box2d/placed_collider.h"

namespace Korvel {

/// Box2D's world, and its copy of the scene.
///
/// Box2D's sensors would miss whatever isn't dynamic, so they make no contacts here: triggers are tested separately,
/// against everything, whenever one of a pair has moved.
class Stage2D {
public:
    using Visit = FunctionRef<void(const PlacedCollider2D&)>;

    Stage2D();

    void Add(Collider2D& collider);
    void Add(RigidBody2D& body) { _bodies.Add(body); }

    /// Catches up with the scene's bodies and colliders.
    void Sync();
    void SyncJoints(Roster<Joint2D>& joints);
    /// Simulates one physics step, and writes the results to the bodies and joints.
    void Step(Vector2 gravity);
    /// Notes this step's solid contacts and trigger overlaps.
    void FindContacts(ContactLedger& ledger);

    /// Null for a body that is absent or switched off.
    std::shared_ptr<Actor2D> ActorOf(const RigidBody2D* body) const;
    /// Visits each collider once. `visit` must not start another query.
    void ForEachNear(const b2AABB& area, Visit visit);

private:
    struct Filter final : b2ContactFilter {
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };

    Filter _filter;
    b2World _world{{0, 0}};
    b2Body* _anchorage;                ///< What frozen axes are tied to.
    std::shared_ptr<Actor2D> _ground;  ///< What joints to the world are tied to.
    Roster<RigidBody2D> _bodies;
    std::map<std::uint64_t, std::shared_ptr<Actor2D>> _actors;  ///< By their body's serial.
    std::vector<std::unique_ptr<PlacedCollider2D>> _colliders;
    std::map<std::uint64_t, std::unique_ptr<Link2D>> _links;  ///< By their joint's serial.
    OverlapSearch<PlacedCollider2D> _search;

    std::vector<Actor2D*> _stepping;  // Scratch lists.
    std::vector<const PlacedCollider2D*> _near;
};

}  // namespace Korvel
