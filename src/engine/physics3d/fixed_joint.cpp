/*
 * Keeps a joint's serial in step with its stay in the simulation: OnEnable draws a new one before
 * it adds the joint, and OnDisable sets it to 0.
 */
#include "engine/physics3d/fixed_joint.h"

#include "engine/core/fields/fields.h"
#include "engine/core/world.h"
#include "engine/physics/collider_base.h"
#include "engine/physics3d/bullet/simulation.h"
#include "engine/physics3d/rigid_body.h"

namespace Korvel {

void FixedJoint::Describe(Fields<FixedJoint>& fields) {
    fields.Add("connectedBody", &FixedJoint::connectedBody)
        .Add("collideConnected", &FixedJoint::collideConnected)
        .Add("breakForce", &FixedJoint::breakForce);
}

void FixedJoint::OnEnable() {
    _serial = NextPhysicsSerial();
    World::Get<Simulation3D>().Add(*this);
}

void FixedJoint::OnDisable() {
    // The simulation isn't called here; the 0 is what marks the joint as out.
    _serial = 0;
    _currentForce = {};
}

}  // namespace Korvel
