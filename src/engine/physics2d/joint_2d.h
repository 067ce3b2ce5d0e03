#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Korvel {

class RigidBody2D;

/// Joins the 2D body on its object to another, or to the world.
///
/// Its fields take effect at the next physics step. That is also when it takes the two bodies' present placement as
/// its resting one, as it does again when an anchor or a body is changed.
class Joint2D : public Component {
public:
    static void Describe(Fields<Joint2D>& fields);

    /// What it did to the connected body in the last step, spread over `timeStep`, or over the physics step for 0.
    Vector2 ReactionForce(float timeStep = 0.0f) const { return _impulse / StepOr(timeStep); }
    float ReactionTorque(float timeStep = 0.0f) const { return _angularImpulse / StepOr(timeStep); }

    /// New each time it joins the simulation; 0 while it is out.
    std::uint64_t Serial() const { return _serial; }

    Ref<RigidBody2D> connectedBody;  ///< Unset for the world.
    bool collideConnected = false;
    Vector2 anchor;                   ///< In its own object's space.
    Vector2 connectedAnchor;          ///< In the space of the connected body's object, or in the world.
    bool autoConnectedAnchor = true;  ///< Puts `connectedAnchor` where `anchor` is.
    /// Beyond either, the joint tells the object's `IJointHandler2D`s and is destroyed.
    float breakForce = Math::Infinity;
    float breakTorque = Math::Infinity;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Link2D;

    static float StepOr(float timeStep);

    Vector2 _impulse;
    float _angularImpulse = 0.0f;
    std::uint64_t _serial = 0;
};

/// In degrees and torque on a hinge, in distance and force on a slider.
struct JointMotor2D {
    static void Describe(Fields<JointMotor2D>& fields);

    float speed = 0.0f;  ///< Per second.
    float maxForce = 10000.0f;
};

struct JointLimits2D {
    static void Describe(Fields<JointLimits2D>& fields);

    float min = 0.0f;
    float max = 0.0f;
};

/// A joint that leaves one way to move, which may be limited and driven.
class DrivenJoint2D : public Joint2D {
public:
    static void Describe(Fields<DrivenJoint2D>& fields);

    bool useMotor = false;
    JointMotor2D motor;
    bool useLimits = false;
    JointLimits2D limits;
};

class FixedJoint2D final : public Joint2D {};

/// Turns about the anchor. Its angle is the connected body's rotation less its own, so a positive motor speed turns its
/// own body clockwise.
class HingeJoint2D final : public DrivenJoint2D {};

/// Slides along a line. Its travel is how far its own body has gone along that line.
class SliderJoint2D final : public DrivenJoint2D {
public:
    static void Describe(Fields<SliderJoint2D>& fields);

    float angle = 0.0f;  ///< Of the line, in degrees from its own body's x axis.
};

/// Pulls the two anchors towards a distance.
class SpringJoint2D final : public Joint2D {
public:
    static void Describe(Fields<SpringJoint2D>& fields);

    float distance = 0.0f;
    bool autoDistance = true;  ///< Takes `distance` from where the anchors are.
    float frequency = 1.0f;    ///< In hertz; 0 makes a rigid rod.
    float dampingRatio = 0.0f;
};

}  // namespace Korvel
