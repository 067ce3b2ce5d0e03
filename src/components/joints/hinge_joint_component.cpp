/*
 * Builds a hinge between two bodies and passes later inputs to its motor.
 */
#include "components/joints/hinge_joint_component.h"

namespace Korvel::Core::Components {

void HingeJointData::Describe(Fields<HingeJointData>& fields) {
    fields.Base<JointComponentData>()
        .Add("_connections", &HingeJointData::_connections)
        .Add("collideConnected", &HingeJointData::collideConnected)
        .Add("useMotor", &HingeJointData::useMotor)
        .Add("motorSpeed", &HingeJointData::motorSpeed)
        .Add("maxMotorTorque", &HingeJointData::maxMotorTorque);
}

Value HingeJointData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& input) {
    // Until Build has run there is no joint, and inputs arriving by then are dropped rather than
    // saved. Afterwards they change speed and torque but do not switch the motor on.
    MotorInputs<HingeJoint2D>::Handle(_hingeJoint, index, input);
    return {};
}

void HingeJointData::Build() {
    _hingeJoint = AddJoint<HingeJoint2D>([this](HingeJoint2D& joint, const Ref<RigidBody2D>& connected) {
        joint.collideConnected = collideConnected;
        joint.connectedBody = connected;
        // Without a motor the joint's own motor settings stay untouched.
        if (!useMotor) return;
        joint.useMotor = true;
        joint.motor = {.speed = motorSpeed, .maxForce = maxMotorTorque};
    });
}

}  // namespace Korvel::Core::Components
