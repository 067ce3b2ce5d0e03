/*
 * Builds the Box2D joint that stands for a Joint2D and keeps it supplied. Create picks the kind
 * from the joint's type and fixes anchors, axis and rest angle, and Layout remembers the settings
 * that went into it. When Fits finds that these or the actors have changed, the owner has to make
 * a new link. What Box2D can change on a living joint goes over in Push before each step, and Pull
 * fetches the reaction afterwards.
 */
#include "engine/physics2d/box2d/link.h"

#include "engine/scene/transform.h"

namespace Korvel {
namespace {

// An actor without a body is the ground, for which points are already in world space.
Vector2 ToWorld(const Actor2D& actor, Vector2 point) {
    return actor.Body() ? actor.Body()->GetTransform().TransformPoint(Vector3(point)).XY() : point;
}

Vector2 FromWorld(const Actor2D& actor, Vector2 point) {
    if (!actor.Body()) return point;
    const Transform& transform = actor.Body()->GetTransform();
    // Uses the transform's own depth, so that the point lies in the object's plane even when that
    // isn't at z = 0.
    return transform.InverseTransformPoint(Vector3(point, transform.Position().z)).XY();
}

/// `unit` turns the joint's measure into Box2D's.
template <class Link>
void PushDrive(Link& link, const DrivenJoint2D& joint, float unit) {
    // Limits given the wrong way round, such as 30 and -30, are put in order.
    const auto [lower, upper] = std::minmax(joint.limits.min, joint.limits.max);
    link.EnableLimit(joint.useLimits);
    // False when a limit is NaN, in which case the joint keeps the limits it had.
    if (lower <= upper) link.SetLimits(lower * unit, upper * unit);
    link.EnableMotor(joint.useMotor);
    if (std::isfinite(joint.motor.speed)) link.SetMotorSpeed(joint.motor.speed * unit);
}

}  // namespace

Link2D::Layout Link2D::Layout::Of(const Joint2D& joint) {
    const auto* slider = dynamic_cast<const SliderJoint2D*>(&joint);
    const auto* spring = dynamic_cast<const SpringJoint2D*>(&joint);
    // Of the frequency only its being above zero counts, because that decides between spring and
    // rod. Its value can change without a new joint, through PushSpring.
    return {joint.anchor,
            joint.connectedAnchor,
            joint.collideConnected,
            slider ? slider->angle : 0.0f,
            spring ? spring->distance : 0.0f,
            spring && spring->frequency > 0};
}

// The layout has to be taken after Create, which may write connectedAnchor and distance into the
// joint. Taken before, it would differ at the next Fits, and the joint would be rebuilt for
// nothing. The members' order in the class ensures this.
Link2D::Link2D(Joint2D& joint, Actor own, Actor connected)
    : _joint(joint),
      _own(std::move(own)),
      _connected(std::move(connected)),
      _link(Create()),
      _layout(Layout::Of(joint)) {
    // Box2D doesn't wake bodies when a joint is created, and sleeping ones would ignore it.
    _own->Rigid().SetAwake(true);
    _connected->Rigid().SetAwake(true);
}

Link2D::~Link2D() {
    // The link shares its actors, so both bodies still exist here. Destroying a body first would
    // have taken the joint with it.
    _own->Rigid().GetWorld()->DestroyJoint(_link);
    if (!_joint) return;
    _joint->_impulse = {};
    _joint->_angularImpulse = 0.0f;
}

bool Link2D::Fits(const Actor& own, const Actor& connected) const {
    return own == _own && connected == _connected && Layout::Of(*_joint) == _layout;
}

b2Joint* Link2D::Create() {
    const Vector2 anchor = ToWorld(*_own, _joint->anchor);
    if (_joint->autoConnectedAnchor) _joint->connectedAnchor = FromWorld(*_connected, anchor);

    if (const Ref<SpringJoint2D> spring = _joint.As<SpringJoint2D>()) {
        if (spring->autoDistance)
            spring->distance = Vector2::Distance(anchor, ToWorld(*_connected, spring->connectedAnchor));
        b2DistanceJointDef definition;
        definition.length = spring->distance;
        // Equal least and greatest lengths make a rigid rod. A frequency of NaN also ends up here.
        if (!(spring->frequency > 0)) definition.minLength = definition.maxLength = spring->distance;
        return Create(definition);
    }
    if (const Ref<SliderJoint2D> slider = _joint.As<SliderJoint2D>()) {
        // Box2D measures the second body's travel.
        b2PrismaticJointDef definition;
        // Negated, so that the own body's travel counts as positive. At an angle of 0 the axis is
        // (-1, 0): when the own body goes 1 to the right, the connected one shifts by -1 relative
        // to it, which measures as +1.
        definition.localAxisA = -b2Rot(slider->angle * Math::Deg2Rad).GetXAxis();
        return Create(definition);
    }
    // What is none of the other kinds is welded.
    return _joint.As<HingeJoint2D>() ? Create(b2RevoluteJointDef()) : Create(b2WeldJointDef());
}

template <class Definition>
b2Joint* Link2D::Create(Definition definition) {
    b2Body& own = _own->Rigid();
    b2Body& connected = _connected->Rigid();
    definition.bodyA = &own;
    definition.bodyB = &connected;
    definition.collideConnected = _joint->collideConnected;
    // Goes through world space because the transform may be scaled, which a Box2D body never is.
    definition.localAnchorA = own.GetLocalPoint(ToBox2D(ToWorld(*_own, _joint->anchor)));
    definition.localAnchorB = connected.GetLocalPoint(ToBox2D(ToWorld(*_connected, _joint->connectedAnchor)));
    // The angle between the bodies at creation counts as zero. A distance joint has no such field.
    if constexpr (requires { definition.referenceAngle; })
        definition.referenceAngle = connected.GetAngle() - own.GetAngle();
    return own.GetWorld()->CreateJoint(&definition);
}

void Link2D::Push() {
    if (const Ref<HingeJoint2D> hinge = _joint.As<HingeJoint2D>()) {
        // The casts here rely on Create having chosen its definition by the same types.
        auto& link = static_cast<b2RevoluteJoint&>(*_link);
        PushDrive(link, *hinge, Math::Deg2Rad);
        link.SetMaxMotorTorque(std::max(0.0f, hinge->motor.maxForce));
    } else if (const Ref<SliderJoint2D> slider = _joint.As<SliderJoint2D>()) {
        auto& link = static_cast<b2PrismaticJoint&>(*_link);
        PushDrive(link, *slider, 1.0f);
        link.SetMaxMotorForce(std::max(0.0f, slider->motor.maxForce));
    } else if (const Ref<SpringJoint2D> spring = _joint.As<SpringJoint2D>()) {
        PushSpring(*spring);
    }
}

void Link2D::PushSpring(const SpringJoint2D& spring) {
    auto& link = static_cast<b2DistanceJoint&>(*_link);
    float stiffness = 0, damping = 0;
    // Depends on the masses of both bodies, so the actors must have been pushed first. A frequency
    // of 0 gives no stiffness and no damping.
    b2LinearStiffness(stiffness, damping, spring.frequency, spring.dampingRatio, link.GetBodyA(), link.GetBodyB());
    link.SetStiffness(stiffness);
    link.SetDamping(damping);
}

void Link2D::Pull() {
    // Box2D has no reaction for a joint that it has never solved.
    const auto isSolved = [](const b2Body& body) { return body.GetType() != b2_staticBody && body.IsAwake(); };
    if (!_own->Rigid().IsEnabled() || !_connected->Rigid().IsEnabled()) return;
    // With neither body solved, the joint keeps the reaction of the last step that did solve it.
    if (!isSolved(_own->Rigid()) && !isSolved(_connected->Rigid())) return;
    // Box2D multiplies the impulse by the inverse time step it is given, so 1 yields the impulse
    // itself.
    _joint->_impulse = FromBox2D(_link->GetReactionForce(1));
    _joint->_angularImpulse = _link->GetReactionTorque(1);
}

}  // namespace Korvel
