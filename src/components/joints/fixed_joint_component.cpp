/*
 * Builds a joint that fixes two bodies together, using the anchors and body lookup of the shared
 * joint base.
 */
#include "components/joints/fixed_joint_component.h"

namespace Korvel::Core::Components {

void FixedJointData::Describe(Fields<FixedJointData>& fields) {
    fields.Base<JointComponentData>()
        .Add("enableCollision", &FixedJointData::enableCollision)
        .Add("_connections", &FixedJointData::_connections);
}

void FixedJointData::Build() {
    _joint = AddJoint<FixedJoint2D>([this](FixedJoint2D& joint, const Ref<RigidBody2D>& connected) {
        joint.autoConnectedAnchor = false;
        joint.collideConnected = enableCollision;
        // Both anchors mark one world point: for a joint at x = 5 and unrotated, unscaled bodies
        // at 3 and 9, they are 2 and -4.
        joint.connectedAnchor = LocalPointOf(connected);
        joint.connectedBody = connected;
    });
}

}  // namespace Korvel::Core::Components
