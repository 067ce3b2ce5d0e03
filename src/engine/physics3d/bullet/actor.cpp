/*
 * Mirrors one scene body, or one lone collider, as a rigid body in Bullet's world. For each step
 * the placed colliders are listed first, and then `Update` compares them with what was built
 * before. A change of shapes, mass or layers rebuilds the actor, a change of pose alone moves it,
 * and an immovable one with neither is put to sleep. Bullet's body stands at the centre of mass,
 * so poses are shifted by it on the way in and back again in `Origin`.
 */
#include "engine/physics3d/bullet/actor.h"

#include "engine/physics/physics_layers.h"

namespace Korvel {
namespace {

constexpr btScalar RestingSpeed = 0.05;
/// A longer move in one step is a jump, which must not fling what it lands on.
constexpr btScalar LongestStride = 1;

/// Within what rounding does to the offset between two objects far from the origin.
bool IsSamePlace(const btTransform& a, const btTransform& b) {
    // A quaternion and its negative are the same turn, hence the absolute value. The limit lets
    // through about 0.16 degrees.
    return a.getOrigin().distance(b.getOrigin()) < 1e-3 && std::abs(a.getRotation().dot(b.getRotation())) > 1 - 1e-6;
}

btDbvtVolume OwnVolume(const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    return btDbvtVolume::FromMM(min, max);
}

// The volume of the bounding box, used only as a weight for sharing out the mass. A sphere of
// radius 1 counts as 8.
btScalar BulkOf(const btCollisionShape& shape) {
    const btVector3 size = OwnVolume(shape).Lengths();
    return size.x() * size.y() * size.z();
}

/// The moments about the frame's axes of a shape that stands at `at`.
btVector3 InertiaOf(const btCollisionShape& shape, btScalar mass, const btTransform& at) {
    btVector3 own;
    shape.calculateLocalInertia(mass, own);
    const btMatrix3x3 turned = at.getBasis().scaled(own).timesTranspose(at.getBasis());
    const btVector3 offset = at(OwnVolume(shape).Center());
    // The parallel axis rule: a mass of 2 at offset (3, 0, 0) adds (0, 18, 18). Only the moments
    // on the diagonal are kept, since Bullet takes no others.
    return btVector3(turned[0][0], turned[1][1], turned[2][2]) +
           (btVector3(1, 1, 1) * offset.length2() - offset * offset) * mass;
}

}  // namespace

Actor::Actor(btDiscreteDynamicsWorld& world, const Ref<RigidBody>& body) : _world(world), _body(body) {
    _rigid.setUserPointer(this);
    _rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    _rigid.setSleepingThresholds(RestingSpeed, RestingSpeed);
}

Actor::~Actor() {
    Leave();
}

void Actor::Update() {
    // The flag is taken back here, so `Keep` spares the actor a single update.
    if (std::exchange(_isKept, false)) return;
    const Pose pose = _body             ? _body->PhysicsPose()
                      : _listed.empty() ? Pose()
                                        : FromBullet(_listed.front()->solid->transform);
    const btTransform origin = ToBullet(pose);
    // Bullet reads a mass of zero as immovable, and so does `IsDynamic`.
    const btScalar mass = _body && !_body->IsKinematic() ? _body->Mass() : 0;
    const Layers layers = ListedLayers();
    // Only a step without any change settles it again: an actor that moves in one step can settle
    // in the next at the earliest.
    _isSettled = false;
    // The first update has no compound yet and so always builds. Colliders are compared in the
    // body's own space, so that a body which carries them along is moved and not rebuilt.
    if (!_compound || mass != _mass || layers != _layers || !MatchesList(origin.inverse())) {
        _layers = layers;
        Rebuild(origin, mass);
    } else if (pose != _pose) {
        MoveTo(origin);
    } else if (!IsDynamic()) {
        Settle();
    }
    _pose = pose;
    _listed.clear();
}

void Actor::Keep() {
    _isKept = true;
    if (_rigid.getActivationState() != ISLAND_SLEEPING) Settle();
}

void Actor::Settle() {
    _rigid.setLinearVelocity({0, 0, 0});
    _rigid.setAngularVelocity({0, 0, 0});
    _rigid.forceActivationState(ISLAND_SLEEPING);
    // An actor with a body sleeps too but never counts as settled, so its pose goes on being
    // compared.
    _isSettled = !_body && _parts.size() == 1;
}

bool Actor::MayMeet(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
    const auto& first = *static_cast<const btCollisionObject*>(a.m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(b.m_clientObject);
    if (first.isStaticOrKinematicObject() && second.isStaticOrKinematicObject()) return false;
    return (a.m_collisionFilterGroup & b.m_collisionFilterMask) != 0 &&
           (b.m_collisionFilterGroup & a.m_collisionFilterMask) != 0;
}

Actor::Layers Actor::ListedLayers() const {
    Layers layers;
    for (const PlacedCollider* placed : _listed) {
        const int layer = placed->collider->GetSceneObject().Layer();
        layers.own |= LayerBit(layer);
        layers.met |= PhysicsLayers::MaskOf(layer);
    }
    return layers;
}

Collider& Actor::ColliderAt(int part) const {
    // A single part is the answer whatever the index. With several, the index is that of the
    // compound's child, and `BuildCompound` adds children in the order of the parts.
    return *_parts.at(_parts.size() == 1 ? 0 : static_cast<std::size_t>(part)).collider;
}

bool Actor::MatchesList(const btTransform& toLocal) const {
    // Order counts: the same colliders listed in another order cause a rebuild. Solids are
    // compared by pointer, so a collider with a new solid never matches.
    return std::ranges::equal(_parts, _listed, [&](const Part& part, const PlacedCollider* placed) {
        return part.solid == placed->solid && (!_body || IsSamePlace(part.local, toLocal * placed->solid->transform));
    });
}

void Actor::Rebuild(const btTransform& origin, btScalar mass) {
    // It leaves the world before the parts are cleared, because they may be the last owners of the
    // shape that Bullet is using.
    Leave();
    _parts.clear();
    for (const PlacedCollider* placed : _listed) {
        _parts.push_back({placed->solid, placed->collider, origin.inverseTimes(placed->solid->transform)});
        placed->solid->Shape().setUserPointer(placed->collider.Get());
    }
    // Set before the flags below, which ask `IsDynamic`.
    _mass = mass;
    const btVector3 inertia = BuildCompound(mass);
    // A lone collider needs no compound, and Bullet handles a mesh better without.
    _rigid.setCollisionShape(_body || _parts.empty() ? _compound.get() : &_parts.front().solid->Shape());
    _rigid.setCollisionFlags(IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    _rigid.setMassProps(mass, inertia);
    _rigid.setWorldTransform(origin * Translation(_centerOfMass));
    // Both transforms agree after a rebuild, so the placing itself isn't taken for speed.
    _rigid.setInterpolationWorldTransform(_rigid.getWorldTransform());
    _rigid.updateInertiaTensor();
    if (!_parts.empty()) {
        // Bullet has one friction and one bounciness for each body, so the first collider's stand
        // for all.
        _rigid.setFriction(_parts.front().collider->Friction());
        _rigid.setRestitution(_parts.front().collider->Bounciness());
    }
    _world.addRigidBody(&_rigid, _layers.own, _layers.met);
    _rigid.activate(true);
}

/// Sets the centre of mass and returns the inertia.
btVector3 Actor::BuildCompound(btScalar mass) {
    btScalar bulk = 0;
    _centerOfMass.setZero();
    for (const Part& part : _parts) {
        const btCollisionShape& shape = part.solid->Shape();
        bulk += BulkOf(shape);
        // Each part pulls by its bulk: bulks of 1 at x = 0 and 3 at x = 4 put the centre at x = 3.
        _centerOfMass += part.local(OwnVolume(shape).Center()) * BulkOf(shape);
    }
    _centerOfMass *= mass > 0 && bulk > 0 ? 1 / bulk : 0;

    _compound = std::make_unique<btCompoundShape>();
    // A dynamic body without colliders still needs moments, since Bullet takes zero to mean that
    // it can't turn.
    btVector3 inertia = btVector3(1, 1, 1) * (_parts.empty() ? mass : 0);
    if (mass <= 0) return inertia;
    for (const Part& part : _parts) {
        btCollisionShape& shape = part.solid->Shape();
        const btTransform at = Translation(-_centerOfMass) * part.local;
        _compound->addChildShape(at, &shape);
        inertia += InertiaOf(shape, mass * BulkOf(shape) / bulk, at);
    }
    return inertia;
}

/// Bullet takes an immovable actor's speed from how far it has come since the last step.
void Actor::MoveTo(const btTransform& origin) {
    // Measured before the new transform is set. In a step of 0.02 seconds, a move of 0.5 pushes at
    // 25 units per second, while a move of 5 is a jump and pushes nothing.
    const bool isJump = origin.getOrigin().distance(Origin().getOrigin()) > LongestStride;
    _rigid.setWorldTransform(origin * Translation(_centerOfMass));
    if (isJump) _rigid.setInterpolationWorldTransform(_rigid.getWorldTransform());
    _rigid.updateInertiaTensor();
    _rigid.activate(true);
    if (IsDynamic()) _body->WakeUp();
}

/// Takes it out of the world, and wakes what was resting on it.
void Actor::Leave() {
    if (!_rigid.isInWorld()) return;
    btDispatcher& dispatcher = *_world.getDispatcher();
    // The neighbours are known only from their shared contact manifolds, which go when the body is
    // removed, so they are woken first.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getBody0() == &_rigid) manifold.getBody1()->activate();
        if (manifold.getBody1() == &_rigid) manifold.getBody0()->activate();
    }
    _world.removeRigidBody(&_rigid);
}

}  // namespace Korvel
