/*
 * Builds a joint that lets two bodies slide along an angled line, with optional limits and motor,
 * and passes later inputs to that motor.
 */
#include "components/joints/slider_joint_component.h"

namespace Korvel::Core::Components {

void SliderJointData::Describe(Fields<SliderJointData>& fields) {
    fields.Base<JointComponentData>()
        .Add("_connections", &SliderJointData::_connections)
        .Add("collideConnected", &SliderJointData::collideConnected)
        .Add("useMotor", &SliderJointData::useMotor)
        .Add("motorSpeed", &SliderJointData::motorSpeed)
        .Add("motorForce", &SliderJointData::motorForce)
        .Add("angle", &SliderJointData::angle)
        .Add("maxLimit", &SliderJointData::maxLimit)
        .Add("minLimit", &SliderJointData::minLimit);
}

Value SliderJointData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& input) {
    // Does nothing until Build has made the joint, so earlier inputs are lost.
    MotorInputs<SliderJoint2D>::Handle(_joint, index, input);
    return {};
}

void SliderJointData::Build() {
    _joint = AddJoint<SliderJoint2D>([this](SliderJoint2D& joint, const Ref<RigidBody2D>& connected) {
        joint.collideConnected = collideConnected;
        joint.connectedBody = connected;
        joint.angle = angle;
        // Limits of -1 and 3 span 4 and apply; equal or reversed limits leave the slide free.
        joint.useLimits = UseLimits();
        joint.autoConnectedAnchor = false;
        // The same world point as the carrying body's anchor, so the slide starts at zero offset;
        // without a connected body it stays in world space.
        joint.connectedAnchor = LocalPointOf(connected);
        if (joint.useLimits) joint.limits = {.min = minLimit, .max = maxLimit};
        if (!useMotor) return;
        joint.useMotor = true;
        joint.motor = {.speed = motorSpeed, .maxForce = motorForce};
    });
}

}  // namespace Korvel::Core::Components
