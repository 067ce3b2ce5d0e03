/*
 * Builds a spring between two bodies from a damping ratio, a frequency and an optional breaking
 * force.
 */
#include "components/joints/spring_joint_component.h"

namespace Korvel::Core::Components {

void SpringJointData::Describe(Fields<SpringJointData>& fields) {
    fields.Base<JointComponentData>()
        .Add("_connections", &SpringJointData::_connections)
        .Add("enableCollision", &SpringJointData::enableCollision)
        .Add("dampingRatio", &SpringJointData::dampingRatio)
        .Add("frequencyHertz", &SpringJointData::frequencyHertz)
        .Add("breakForce", &SpringJointData::breakForce);
}

void SpringJointData::Build() {
    _joint = AddJoint<SpringJoint2D>([this](SpringJoint2D& joint, const Ref<RigidBody2D>& connected) {
        joint.collideConnected = enableCollision;
        joint.connectedBody = connected;
        joint.dampingRatio = dampingRatio;
        joint.frequency = frequencyHertz;
        // Leaves the connected anchor to the joint, so this component's position fixes only the
        // carrying body's anchor.
        joint.autoConnectedAnchor = true;
        // The default, infinity, is not written, which leaves the joint's own setting in place.
        if (breakForce != Math::Infinity) joint.breakForce = breakForce;
    });
}

}  // namespace Korvel::Core::Components
