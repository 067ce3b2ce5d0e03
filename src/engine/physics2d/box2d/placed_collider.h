#pragma once

#include <memory>

#include "engine/physics/collider_watch.h"
#include "engine/physics2d/box2d/actor.h"
#include "engine/physics2d/collider_2d.h"

namespace Korvel {

/// An enabled 2D collider as the simulation last saw it, with its fixtures in Box2D's world.
class PlacedCollider2D {
public:
    explicit PlacedCollider2D(Collider2D& collider) : watch(collider), collider(collider) {}
    ~PlacedCollider2D() { RemoveFixtures(); }
    PlacedCollider2D(const PlacedCollider2D&) = delete;
    PlacedCollider2D& operator=(const PlacedCollider2D&) = delete;

    static PlacedCollider2D& Of(b2Fixture& fixture) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps a fixture's user data as an integer.
        return *reinterpret_cast<PlacedCollider2D*>(fixture.GetUserData().pointer);
    }

    /// Puts it on `actor`, or on a static one of its own when that is null. Its fixtures are made anew only when its
    /// form or its place on the actor has changed.
    void Place(std::shared_ptr<Actor2D> actor, b2Body& ground);

    bool IsScenery() const { return _actor->Rigid().GetType() == b2_staticBody; }
    /// Only for one that has fixtures.
    b2AABB Area() const;
    bool Overlaps(const b2Shape& shape, const b2Transform& at) const;
    bool Overlaps(const PlacedCollider2D& other) const;

    ColliderWatch watch;
    Ref<Collider2D> collider;
    std::vector<b2Fixture*> fixtures;
    bool moved = false;  ///< Or changed otherwise, since the last step.
    bool isNew = true;   ///< Not yet through a step.

private:
    void AddFixtures();
    void AddFixture(const b2Shape& shape);
    void RemoveFixtures();

    std::shared_ptr<Actor2D> _actor;
    bool _isLone = false;  ///< The actor is its own.
    Matrix4x4 _toActor;    ///< From the collider's object.
};

}  // namespace Korvel
