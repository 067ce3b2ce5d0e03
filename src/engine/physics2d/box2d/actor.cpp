/*
 * Keeps one Box2D body in step with a RigidBody2D. Sync carries over pose, type and constraints,
 * Push hands over mass, velocities, forces and moves just before the world steps, and Pull brings
 * velocity and pose back just after. Mass is worked out late: ShapesChanged voids it, and the next
 * Push of a dynamic body applies it again. The joint that freezes axes is dropped when the pose or
 * the mass changes, and Push makes it anew. An actor without a body can only be placed, since
 * Sync, Push and Pull need one.
 */
#include "engine/physics2d/box2d/actor.h"

#include "engine/core/time.h"
#include "engine/physics/finite.h"

namespace Korvel {
namespace {

b2Body& NewBody(b2World& world) {
    const b2BodyDef definition;
    return *world.CreateBody(&definition);
}

b2BodyType ToBox2D(BodyType2D type) {
    return type == BodyType2D::Dynamic     ? b2_dynamicBody
           : type == BodyType2D::Kinematic ? b2_kinematicBody
                                           : b2_staticBody;
}

bool Has(BodyConstraints2D constraints, BodyConstraints2D flag) {
    return (static_cast<int>(constraints) & static_cast<int>(flag)) != 0;
}

}  // namespace

// Box2D's default definition is a static body, which is what a lone collider's actor stays; Sync
// sets the type of the others.
Actor2D::Actor2D(b2Body& ground, const Ref<RigidBody2D>& body)
    : _ground(ground), _rigid(NewBody(*ground.GetWorld())), _body(body) {}

Actor2D::~Actor2D() {
    _ground.GetWorld()->DestroyBody(&_rigid);
}

void Actor2D::Place(const Pose& pose) {
    // A pose that is already in force must not wake the body or drop its freezing joint, as Sync
    // comes here each time.
    if (_pose == pose || !IsFinite(pose)) return;
    _pose = pose;
    _rigid.SetTransform(ToBox2D(pose.position.XY()),
                        (_body ? _body->Rotation() : PlanarAngle(pose.rotation)) * Math::Deg2Rad);
    _rigid.SetAwake(true);
    // SetTransform wakes nobody, so what rested on this body would go on sleeping in the air.
    for (b2ContactEdge* edge = _rigid.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    // The freezing joint is anchored at the old place and would pull the body back.
    Unfreeze();
}

void Actor2D::Sync() {
    Place(_body->PhysicsPose());
    if (_rigid.GetType() != ToBox2D(_body->_bodyType) || _constraints != _body->_constraints) {
        _constraints = _body->_constraints;
        _rigid.SetType(ToBox2D(_body->_bodyType));
        _rigid.SetFixedRotation(Has(_constraints, BodyConstraints2D::FreezeRotation));
        // SetType and SetFixedRotation make Box2D work out the mass from its fixtures again, so
        // ours has to be applied anew.
        ShapesChanged();
    }
    _rigid.SetEnabled(_body->_simulated);
}

void Actor2D::ShapesChanged() {
    _unitMass.reset();
    // Differs from the mass of a body that has any, which makes the next Push call ApplyMass.
    _appliedMass = 0;
    _rigid.SetAwake(true);
}

const b2MassData& Actor2D::UnitMass() {
    if (_unitMass) return *_unitMass;
    b2MassData sum{0, {0, 0}, 0};
    for (const b2Fixture* fixture = _rigid.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        sum = {sum.mass + piece.mass, sum.center + piece.mass * piece.center, sum.I + piece.I};
    }
    // Without solid area the body acts as a unit mass at its origin, so its inertia equals its
    // mass.
    if (sum.mass <= 0) return _unitMass.emplace(b2MassData{1, {0, 0}, 1});
    const b2Vec2 center = 1 / sum.mass * sum.center;
    // Box2D subtracts the centre's share again, and must be left with more than rounding.
    const float leastInertia = 1e-5f * (1 + center.LengthSquared());
    // ComputeMass gives inertia about the body's origin, so the centre's share comes off. A circle
    // of radius 1 at (2, 0) has 0.5 + 4 = 4.5 per unit of mass, which leaves 0.5.
    return _unitMass.emplace(b2MassData{1, center, std::max(sum.I / sum.mass - center.LengthSquared(), leastInertia)});
}

void Actor2D::ApplyMass() {
    const b2MassData& unit = UnitMass();
    const float mass = _body->Mass();
    // SetMassData wants inertia about the origin, so the centre's share goes back on: for that
    // circle with a mass of 2, (0.5 + 4) * 2 = 9.
    const b2MassData data{mass, unit.center, (unit.I + unit.center.LengthSquared()) * mass};
    _rigid.SetMassData(&data);
    Unfreeze();
}

/// Box2D only freezes rotation; a position is frozen by a joint to the ground.
void Actor2D::FreezeAxes() {
    const bool x = Has(_constraints, BodyConstraints2D::FreezePositionX);
    const bool y = Has(_constraints, BodyConstraints2D::FreezePositionY);
    if (x && y) {
        b2RevoluteJointDef pin;
        pin.Initialize(&_ground, &_rigid, _rigid.GetWorldCenter());
        _freezer = _ground.GetWorld()->CreateJoint(&pin);
    } else if (x || y) {
        // The rail leaves its axis free and allows turning: with x frozen the axis is (0, 1), and
        // the body slides up and down.
        b2WheelJointDef rail;
        rail.Initialize(&_ground, &_rigid, _rigid.GetWorldCenter(), x ? b2Vec2(0, 1) : b2Vec2(1, 0));
        _freezer = _ground.GetWorld()->CreateJoint(&rail);
    }
}

void Actor2D::Unfreeze() {
    if (_freezer) _ground.GetWorld()->DestroyJoint(std::exchange(_freezer, nullptr));
}

void Actor2D::Push() {
    RigidBody2D& body = *_body;
    if (std::exchange(body._disturbed, false)) _rigid.SetAwake(true);
    if (_rigid.GetType() == b2_dynamicBody) {
        if (std::exchange(_appliedMass, body.Mass()) != body.Mass()) ApplyMass();
        // Has to follow ApplyMass, which drops the joint, as the joint is anchored at the centre
        // of mass.
        if (!_freezer) FreezeAxes();
    }
    _rigid.SetBullet(body.collisionDetection == CollisionDetection2D::Continuous);
    _rigid.SetGravityScale(body._gravityScale);
    _rigid.SetLinearDamping(std::max(body.drag, 0.0f));
    _rigid.SetAngularDamping(std::max(body.angularDrag, 0.0f));
    _rigid.SetLinearVelocity(ToBox2D(body._velocity));
    const bool mayTurn = _rigid.GetType() != b2_dynamicBody || !_rigid.IsFixedRotation();
    // Fixed rotation only stops torques from acting; an angular velocity that was set would still
    // turn the body.
    _rigid.SetAngularVelocity(mayTurn ? body._angularVelocity * Math::Deg2Rad : 0);
    // Forces are emptied as they are handed over, so each acts for one step. They don't wake the
    // body; only the flag above does that here.
    _rigid.ApplyForceToCenter(ToBox2D(std::exchange(body._force, {})), false);
    _rigid.ApplyTorque(std::exchange(body._torque, 0.0f), false);
    // Comes last, since a move overrides the gravity scale, damping and velocity set above. The
    // next Push sets them back.
    PushMove();
}

/// A move is a velocity for one step, or a jump when it is more than Box2D allows a step.
void Actor2D::PushMove() {
    RigidBody2D& body = *_body;
    _isCarried = body._nextPosition.has_value();
    _isTurned = body._nextRotation.has_value();
    if (!_isCarried && !_isTurned) return;
    Vector2 way = std::exchange(body._nextPosition, {}).value_or(body.Position()) - body.Position();
    float turn = Math::DeltaAngle(body.Rotation(), std::exchange(body._nextRotation, {}).value_or(body.Rotation()));
    if (way.Magnitude() > b2_maxTranslation || std::abs(turn) * Math::Deg2Rad > b2_maxRotation ||
        _rigid.GetType() == b2_staticBody) {
        // The jump uses up way and turn, so the velocities set below are zero and the distance
        // isn't covered twice.
        body.Advance(
            body.PoseAt(body.Position() + std::exchange(way, {}), body.Rotation() + std::exchange(turn, 0.0f)));
        Place(body.PhysicsPose());
    }
    if (_isCarried) {
        // Gravity or damping would make the body miss its target. With a step of 0.02 s, a way of
        // 0.1 becomes a velocity of 5.
        _rigid.SetGravityScale(0);
        _rigid.SetLinearDamping(0);
        _rigid.SetLinearVelocity(ToBox2D(way / Time::FixedDelta()));
    }
    if (_isTurned) {
        _rigid.SetAngularDamping(0);
        _rigid.SetAngularVelocity(turn * Math::Deg2Rad / Time::FixedDelta());
    }
}

void Actor2D::Pull() {
    RigidBody2D& body = *_body;
    const bool wasAsleep = std::exchange(body._sleeping, !_rigid.IsAwake());
    if (!_rigid.IsEnabled() || _rigid.GetType() == b2_staticBody) return;
    // The velocity of a move is only a means to get there, so the body keeps the one it had.
    if (!_isCarried) body._velocity = FromBox2D(_rigid.GetLinearVelocity());
    if (!_isTurned) body._angularVelocity = _rigid.GetAngularVelocity() * Math::Rad2Deg;
    if (wasAsleep && body._sleeping) return;
    body._lastRotation = _rigid.GetAngle() * Math::Rad2Deg;
    const Pose pose = body.PoseAt(FromBox2D(_rigid.GetPosition()), body._lastRotation);
    if (pose != body.PhysicsPose()) body.Advance(pose);
    // Remembered so that the next Sync doesn't take the step's own motion for a jump.
    _pose = body.PhysicsPose();
}

}  // namespace Korvel
