/*
 * Keeps a Bullet world in step with the scene and carries the results back. Mirror makes, updates
 * and drops actors and joint links, Step feeds velocities in, runs the solver and reads poses,
 * velocities and joint forces out, and FindContacts then reads the manifolds the step left behind.
 * Mirror has to come before Step, which works on whatever actors it finds. Pairs are filtered
 * twice: by whole actors in the broadphase, then by single colliders in MayTouch. The filter and
 * mixing callbacks are plain functions or globals, because Bullet gives them no context.
 */
#include "engine/physics3d/bullet/dynamics.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/core/time.h"
#include "engine/physics/finite.h"
#include "engine/physics3d/bullet/actor.h"
#include "engine/physics3d/fixed_joint.h"

namespace Korvel {
namespace {

/// Shapes this close count as touching.
constexpr btScalar TouchDistance = 0.005;
/// Slower meetings don't bounce, so that things come to rest.
constexpr btScalar LeastBounceSpeed = 1;

// Bullet allocates both pools up front, by default for 4096 entries. Past these 64 it falls back
// to the heap, so the number is no limit on contacts.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

/// Whether a joint is switched on anywhere, as of the last mirror. Bullet's pair callback has no room for the
/// simulation's own state, and without a joint it needn't look for one on each pair.
bool anyJoint = false;

/// Whether a joint on the first collider's body keeps it from colliding with the second's.
bool IsJoinedApart(const Collider& collider, const Collider& other) {
    if (!anyJoint) return false;
    const Ref<RigidBody> body = collider.Body();
    const Ref<RigidBody> otherBody = other.Body();
    if (!body || !otherBody) return false;
    // Looks through the joints on the first body alone, so MayTouch asks twice, with the colliders
    // swapped the second time.
    return std::ranges::any_of(body->GetSceneObject().GetComponents<FixedJoint>(), [&](const Ref<FixedJoint>& joint) {
        return joint->Serial() != 0 && !joint->collideConnected && joint->connectedBody == otherBody;
    });
}

/// Every pair has a dynamic actor in it, and so a compound: Bullet asks this about each of its children.
bool MayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    // A child shape with no collider in its user pointer touches nothing.
    const auto* first = static_cast<const Collider*>(a->getUserPointer());
    const auto* second = static_cast<const Collider*>(b->getUserPointer());
    return first && second && first->MayTouch(*second) && !IsJoinedApart(*first, *second) &&
           !IsJoinedApart(*second, *first);
}

struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return Actor::MayMeet(*a, *b);
    }
};

// Bullet keeps a bare pointer to the filter, so it has to outlive every world that uses it.
PairFilter pairFilter;

// The geometric mean: 0.4 against 0.9 gives 0.6, and a frictionless side makes the pair
// frictionless.
btScalar MixFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return std::sqrt(a->getFriction() * b->getFriction());
}

// The bouncier side decides: 0 against 0.8 gives 0.8.
btScalar MixBounciness(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

/// 1 for each of the three axes that is free, from the one whose constraint is `x`.
btVector3 FreeAxes(BodyConstraints constraints, BodyConstraints x) {
    // Dividing by the first axis's flag shifts its bit down to the lowest place, which needs the
    // three flags to be neighbouring bits in the order x, y, z. If `x` were 2 and the constraints
    // 10, the result 5 has bits 1 and 4 set, and only y stays free.
    const int frozen = static_cast<int>(constraints) / static_cast<int>(x);
    return btVector3(frozen & 1 ? 0 : 1, frozen & 2 ? 0 : 1, frozen & 4 ? 0 : 1);
}

// The share of speed left after one step. Drag 2 over a step of 0.02 leaves 1 / 1.04, about 0.96.
// However large the drag, the result stays above zero for finite values, so it can't turn a body
// round; negative drag counts as none.
btScalar Damping(float drag) {
    return 1 / (1 + std::max(drag, 0.0f) * Time::FixedDelta());
}

}  // namespace

/// A fixed joint's constraint.
class Dynamics::Link {
public:
    // The relative pose is taken once, here, and is what the joint holds from then on. Both actors
    // must already be at their current poses.
    Link(btDiscreteDynamicsWorld& world, FixedJoint& joint, Actor& own, Actor& connected)
        : joint(joint),
          _world(world),
          _own(own),
          _connected(connected),
          _ownInConnected(connected.Origin().inverseTimes(own.Origin())),
          _constraint(own.Rigid(), connected.Rigid(), btTransform::getIdentity(), _ownInConnected) {
        // Bullet writes the applied force into this struct through a pointer, so a link has to
        // stay at one address.
        _constraint.setJointFeedback(&_feedback);
        _constraint.enableFeedback(true);
        // Bullet's own switch for collisions between linked bodies stays at its default, which
        // lets them collide. MayTouch decides that by `collideConnected`.
        _world.addConstraint(&_constraint);
        Wake();
    }

    // Needs both actors alive: the constraint refers to their rigid bodies, and a sleeping body
    // must wake to notice that nothing holds it any more.
    ~Link() {
        _world.removeConstraint(&_constraint);
        Wake();
    }

    bool Joins(const Actor& own, const Actor& connected) const { return &own == &_own && &connected == &_connected; }

    /// The centres of mass move as colliders come and go.
    void Prepare() {
        // Bullet places a rigid body by its centre of mass, so both frames are set to meet at the
        // own body's centre. With the own origin at (2, 0, 0) in the connected actor, unrotated,
        // and centres (0, 0.5, 0) and (0, 1, 0), the second frame lies at (2, -0.5, 0).
        _constraint.setFrames(btTransform::getIdentity(), Translation(-_connected.CenterOfMass()) * _ownInConnected *
                                                              Translation(_own.CenterOfMass()));
        _constraint.setEnabled(_own.IsDynamic() || _connected.IsDynamic());
        // Bullet doesn't join islands through immovable bodies, so an active one wouldn't rouse a
        // sleeping partner through the joint by itself.
        if (_own.Rigid().getActivationState() == ACTIVE_TAG && !_own.IsDynamic()) Wake();
        if (_connected.Rigid().getActivationState() == ACTIVE_TAG && !_connected.IsDynamic()) Wake();
    }

    // A disabled constraint isn't solved and its feedback would keep an old value, hence the
    // explicit zero.
    Vector3 Force() const { return _constraint.isEnabled() ? FromBullet(_feedback.m_appliedForceBodyA) : Vector3(); }

    Ref<FixedJoint> joint;

private:
    void Wake() {
        _own.Rigid().activate();
        _connected.Rigid().activate();
    }

    btDiscreteDynamicsWorld& _world;
    Actor& _own;
    Actor& _connected;
    // The constraint is built from this, so it has to stay declared before it.
    btTransform _ownInConnected;
    btFixedConstraint _constraint;
    btJointFeedback _feedback{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
};

Dynamics::Dynamics() : _configuration(SmallPools()) {
    // Bullet has separate hooks for a compound against a plain shape and against another compound.
    // These, the mixing callbacks and the sleep delay are process-wide and apply to other Bullet
    // worlds too.
    gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = &MayTouch;
    gCalculateCombinedFrictionCallback = &MixFriction;
    gCalculateCombinedRestitutionCallback = &MixBounciness;
    // Bullet then refreshes the bounds of active objects only; moving a resting one doesn't update
    // its bounds by itself.
    _world.setForceUpdateAllAabbs(false);
    // A body that has moved slower than its resting speed for this long sleeps, so that a heap of fallen things
    // costs nothing once each has settled.
    gDeactivationTime = 0.4;
    // Replaces Bullet's test of collision groups and masks altogether.
    _world.getPairCache()->setOverlapFilterCallback(&pairFilter);
    _world.getSolverInfo().m_restitutionVelocityThreshold = LeastBounceSpeed;
}

// Members go in reverse order of declaration: links first, then actors, then the world. Links can
// thus still reach their bodies and the world as they leave.
Dynamics::~Dynamics() = default;

void Dynamics::Mirror(const ColliderSpace& space, Roster<RigidBody>& bodies, Roster<FixedJoint>& joints) {
    // Mark and sweep: whatever isn't wanted again by the end of this call is dropped.
    for (const auto& [serial, actor] : _actors) actor->isWanted = false;
    for (const auto& [body, serial] : bodies.Members()) {
        // Gives a dynamic body its actor even when it has no collider, so that it still falls.
        if (!body->IsKinematic() && IsFinite(body->PhysicsPose())) Want(serial, body);
    }
    space.ForEach([this](const PlacedCollider& placed) {
        if (placed.collider->IsTrigger()) return;
        const bool isCarried = placed.body && placed.body->Serial() != 0 && !placed.body->IsKinematic();
        if (isCarried) return Want(placed.body->Serial(), placed.body).List(placed);
        // Most of the scene stands still: what Bullet has of it holds until it changes.
        Actor& lone = Want(placed.collider->Serial(), nullptr);
        // The condition is the whole of `moved || !IsSettled()`. Colliders carried by a dynamic
        // body are listed on every mirror instead.
        placed.moved || !lone.IsSettled() ? lone.List(placed) : lone.Keep();
    });
    // Comes before the updates, since joints can want actors that nothing else asked for.
    const std::vector<Joining> joinings = WantJoined(joints);
    anyJoint = !joints.Members().empty();

    for (const auto& [serial, actor] : _actors) {
        if (actor->isWanted) actor->Update();
    }
    // Comes after the updates, because a new link records where its actors stand, and before the
    // erasure, because outdated links still refer to actors about to go.
    MirrorJoints(joinings);
    std::erase_if(_actors, [](const auto& entry) { return !entry.second->isWanted; });
}

Actor& Dynamics::Want(std::uint64_t serial, const Ref<RigidBody>& body) {
    std::unique_ptr<Actor>& actor = _actors[serial];
    // The body matters only when the actor is made; later calls with the same serial return the
    // existing one. References stay valid while the map grows.
    if (!actor) actor = std::make_unique<Actor>(_world, body);
    actor->isWanted = true;
    return *actor;
}

/// A joint rests while one of its bodies is hidden or destroyed.
std::vector<Dynamics::Joining> Dynamics::WantJoined(Roster<FixedJoint>& joints) {
    const auto isPresent = [](const Ref<RigidBody>& body) { return body && body->Serial() != 0; };
    std::vector<Joining> joinings;
    for (const auto& [joint, serial] : joints.Members()) {
        const Ref<RigidBody> own = joint->GetSceneObject().GetComponent<RigidBody>();
        const Ref<RigidBody>& other = joint->connectedBody;
        // An empty reference ties the body to the world, which is actor 0. A switched-off body has
        // serial 0 as well, so isPresent must rule it out before its serial is used, or the joint
        // would hold on to the world.
        const bool toWorld = other == Ref<RigidBody>();
        if (!isPresent(own) || own == other || !(toWorld || isPresent(other))) continue;
        // This also gives a kinematic body an actor under its own serial, which the loops in
        // Mirror don't.
        joinings.push_back({*joint, Want(own->Serial(), own), Want(toWorld ? 0 : other->Serial(), other)});
    }
    return joinings;
}

void Dynamics::MirrorJoints(const std::vector<Joining>& joinings) {
    decltype(_links) links;
    for (const auto& [joint, own, connected] : joinings) {
        std::unique_ptr<Link> link = std::move(_links[joint.Serial()]);
        if (!link || !link->Joins(own, connected)) {
            // The old constraint has to leave the world before the new one is made; assigning
            // directly would build the new one first.
            link.reset();
            link = std::make_unique<Link>(_world, joint, own, connected);
        }
        link->Prepare();
        links[joint.Serial()] = std::move(link);
    }
    // Destroys the links that weren't carried over, whose joints are gone or resting.
    _links = std::move(links);
}

void Dynamics::Step(Vector3 gravity) {
    _moving.clear();
    for (const auto& [serial, actor] : _actors) {
        if (actor->IsDynamic()) _moving.push_back({actor->Body()->HierarchyDepth(), _moving.size(), actor.get()});
    }
    for (const Moving& each : _moving) Push(*each.actor, gravity);
    // With no substeps allowed, Bullet takes exactly one step of this length and doesn't
    // interpolate.
    _world.stepSimulation(Time::FixedDelta(), 0);

    // Parents first, since moving a transform drags its children along; those of one depth in the order they came.
    std::ranges::sort(_moving, {}, [](const Moving& each) { return std::pair(each.depth, each.order); });
    for (const Moving& each : _moving) Pull(*each.actor);
    for (const auto& [serial, link] : _links) link->joint->_currentForce = link->Force();
}

void Dynamics::Push(Actor& actor, Vector3 gravity) {
    RigidBody& body = *actor.Body();
    btRigidBody& rigid = actor.Rigid();
    // Setting velocities doesn't wake a Bullet body, so a disturbed one is woken explicitly.
    if (std::exchange(body._disturbed, false)) rigid.activate();
    rigid.setLinearFactor(FreeAxes(body._constraints, BodyConstraints::FreezePositionX));
    rigid.setAngularFactor(FreeAxes(body._constraints, BodyConstraints::FreezeRotationX));
    rigid.setGravity(ToBullet(body._useGravity ? gravity : Vector3()));

    // The exchange empties the impulse, so it acts once. An impulse of 6 on a mass of 2 adds 3 to
    // the velocity.
    const btVector3 velocity = ToBullet(body._velocity + std::exchange(body._impulse, {}) / body.Mass());
    const Vector3 kick =
        FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(std::exchange(body._angularImpulse, {})));
    const btVector3 spin = ToBullet(Vector3::ClampMagnitude(body._angularVelocity + kick, body.maxAngularSpeed));
    // Bullet's factors scale forces and impulses but not velocity a body already has, so frozen
    // axes are cleared here as well.
    rigid.setLinearVelocity(velocity * rigid.getLinearFactor() * Damping(body.drag));
    rigid.setAngularVelocity(spin * rigid.getAngularFactor() * Damping(body.angularDrag));
}

void Dynamics::Pull(Actor& actor) {
    RigidBody& body = *actor.Body();
    const btRigidBody& rigid = actor.Rigid();
    body._velocity = FromBullet(rigid.getLinearVelocity());
    body._angularVelocity = FromBullet(rigid.getAngularVelocity());
    body._sleeping = !rigid.isActive();
    // A sleeping body hasn't moved, so its transform is left alone.
    if (body._sleeping) return;
    body.Advance(FromBullet(actor.Origin()));
    actor.AcceptPose();
}

void Dynamics::FindContacts(ContactLedger& ledger) const {
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Manifolds also hold points that are merely near. One 0.01 apart counts if it carried
            // an impulse in this step, and is skipped otherwise.
            if (point.getDistance() > TouchDistance && point.getAppliedImpulse() <= 0) continue;
            // The indices name the children of each actor's compound, which ColliderAt turns back
            // into colliders. The normal points from the second collider to the first.
            ledger.AddPoint(Actor::Of(*manifold.getBody0()).ColliderAt(point.m_index0),
                            Actor::Of(*manifold.getBody1()).ColliderAt(point.m_index1),
                            {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB),
                             static_cast<float>(point.getAppliedImpulse())});
        }
    }
}

}  // namespace Korvel
