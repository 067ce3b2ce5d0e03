/*
 * Holds Box2D's world and mirrors the scene's bodies, colliders and joints in it. Sync has to run
 * first, as it creates the actors that colliders and joints are then attached to. Step pushes the
 * scene's values into Box2D, advances it and pulls the results back. FindContacts feeds the ledger
 * from Box2D's contacts and from a separate search among the colliders. Actors and links are keyed
 * by serial, so a component that has left and joined again gets new ones.
 */
#include "engine/physics2d/box2d/stage.h"

#include "engine/core/time.h"

namespace Korvel {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

struct NearCollector final : b2QueryCallback {
    explicit NearCollector(std::vector<const PlacedCollider2D*>& found) : found(found) {}

    bool ReportFixture(b2Fixture* fixture) override {
        const PlacedCollider2D* placed = &PlacedCollider2D::Of(*fixture);
        // The query reports fixtures, and a collider made of several pieces would otherwise be
        // visited once for each.
        if (std::ranges::find(found, placed) == found.end()) found.push_back(placed);
        // Goes on with the query; false would end it.
        return true;
    }

    std::vector<const PlacedCollider2D*>& found;
};

void AddPoints(b2Contact& contact, ContactLedger& ledger) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
        // Box2D's normal points from fixture A to fixture B, so B's collider is named first and
        // the normal points towards it.
        ledger.AddPoint(*PlacedCollider2D::Of(*contact.GetFixtureB()).collider,
                        *PlacedCollider2D::Of(*contact.GetFixtureA()).collider,
                        {Vector3(FromBox2D(manifold.points[i])), Vector3(FromBox2D(manifold.normal)),
                         contact.GetManifold()->points[i].normalImpulse});
    }
}

}  // namespace

bool Stage2D::Filter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Keeps triggers out of Box2D's contacts, so that AddPoints only meets solid pairs.
    return !a->IsSensor() && !b->IsSensor() &&
           PlacedCollider2D::Of(*a).collider->MayTouch(*PlacedCollider2D::Of(*b).collider);
}

Stage2D::Stage2D() {
    const b2BodyDef definition;
    _anchorage = _world.CreateBody(&definition);
    // An actor without a body, to which joints to the world are tied.
    _ground = std::make_shared<Actor2D>(*_anchorage, nullptr);
    _world.SetContactFilter(&_filter);
}

void Stage2D::Add(Collider2D& collider) {
    _colliders.push_back(std::make_unique<PlacedCollider2D>(collider));
}

void Stage2D::Sync() {
    // Colliders and links may still share a dropped actor, so its Box2D body lives until the last
    // of them lets go.
    std::erase_if(_actors, [](const auto& entry) {
        const Ref<RigidBody2D>& body = entry.second->Body();
        return !body || body->Serial() != entry.first;
    });
    for (const auto& [body, serial] : _bodies.Members()) {
        // The first lookup of a serial inserts null, and the actor is made below.
        std::shared_ptr<Actor2D>& actor = _actors[serial];
        if (!actor) actor = std::make_shared<Actor2D>(*_anchorage, body);
        actor->Sync();
    }
    std::erase_if(_colliders,
                  [](const std::unique_ptr<PlacedCollider2D>& placed) { return !placed->watch.IsCurrent(); });
    for (const std::unique_ptr<PlacedCollider2D>& placed : _colliders) {
        // Without an actor for its body, or without a body, the collider gets a static actor of
        // its own.
        if (placed->watch.TakeChange()) placed->Place(ActorOf(placed->watch.Attach<RigidBody2D>().Get()), *_anchorage);
    }
}

/// A joint rests while one of its bodies is hidden or destroyed.
void Stage2D::SyncJoints(Roster<Joint2D>& joints) {
    decltype(_links) links;
    for (const auto& [joint, serial] : joints.Members()) {
        // Told apart from a connected body that merely has no actor, which must make the joint
        // rest and not tie it to the world.
        const bool toWorld = joint->connectedBody == Ref<RigidBody2D>();
        const std::shared_ptr<Actor2D> own = ActorOf(joint->GetComponent<RigidBody2D>().Get());
        const std::shared_ptr<Actor2D> connected = toWorld ? _ground : ActorOf(joint->connectedBody.Get());
        if (!own || !connected || own == connected) continue;
        // Links still in use move over to the new map. The others go with the old one when it is
        // replaced, which destroys their Box2D joints.
        std::unique_ptr<Link2D>& link = links[serial] = std::move(_links[serial]);
        if (!link || !link->Fits(own, connected)) link = std::make_unique<Link2D>(*joint, own, connected);
    }
    _links = std::move(links);
}

void Stage2D::Step(Vector2 gravity) {
    _stepping.clear();
    for (const auto& [serial, actor] : _actors) _stepping.push_back(actor.get());
    // Parents first, since moving a transform drags its children along.
    std::ranges::stable_sort(_stepping, {}, [](const Actor2D* actor) { return actor->Body()->HierarchyDepth(); });

    for (Actor2D* actor : _stepping) actor->Push();
    // After the actors, because a spring's stiffness is worked out from the masses they have just
    // set.
    for (const auto& [serial, link] : _links) link->Push();
    _world.SetGravity(ToBox2D(gravity));
    _world.Step(Time::FixedDelta(), VelocityIterations, PositionIterations);
    for (Actor2D* actor : _stepping) actor->Pull();
    for (const auto& [serial, link] : _links) link->Pull();
}

void Stage2D::FindContacts(ContactLedger& ledger) {
    for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists pairs of which only the bounding boxes overlap.
        if (contact->IsTouching()) AddPoints(*contact, ledger);
    }
    _search.Run(_colliders, ledger, [this](const PlacedCollider2D& mover, Visit visit) {
        // Area needs at least one fixture, and the collider of an unsimulated body has none.
        if (!mover.fixtures.empty()) ForEachNear(mover.Area(), visit);
    });
}

std::shared_ptr<Actor2D> Stage2D::ActorOf(const RigidBody2D* body) const {
    // Null for no body, and for one whose present serial has no actor.
    const auto found = body ? _actors.find(body->Serial()) : _actors.end();
    return found != _actors.end() ? found->second : nullptr;
}

void Stage2D::ForEachNear(const b2AABB& area, Visit visit) {
    // The buffer is shared between calls, so a visitor must not call ForEachNear itself. It is
    // filled completely before the first visit, which keeps visitors out of Box2D's running query.
    _near.clear();
    NearCollector collector(_near);
    _world.QueryAABB(&collector, area);
    for (const PlacedCollider2D* placed : _near) visit(*placed);
}

}  // namespace Korvel
