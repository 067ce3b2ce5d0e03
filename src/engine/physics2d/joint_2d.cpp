/*
 * Registers the joints' serialized fields and ties a joint's time in the simulation to its being
 * enabled. Enabling gives it a new serial and adds it to the simulation; disabling clears the
 * serial.
 */
#include "engine/physics2d/joint_2d.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider_base.h"
#include "engine/physics2d/box2d/simulation.h"
#include "engine/physics2d/rigid_body_2d.h"

namespace Korvel {

void Joint2D::Describe(Fields<Joint2D>& fields) {
    fields.Add("connectedBody", &Joint2D::connectedBody)
        .Add("collideConnected", &Joint2D::collideConnected)
        .Add("anchor", &Joint2D::anchor)
        .Add("connectedAnchor", &Joint2D::connectedAnchor)
        .Add("autoConnectedAnchor", &Joint2D::autoConnectedAnchor)
        .Add("breakForce", &Joint2D::breakForce)
        .Add("breakTorque", &Joint2D::breakTorque);
}

void Joint2D::OnEnable() {
    // `Stage2D` files its links by serial, so a joint that is switched off and on again counts as
    // a new one.
    _serial = NextPhysicsSerial();
    World::Get<Simulation2D>().Add(*this);
}

void Joint2D::OnDisable() {
    _serial = 0;
}

float Joint2D::StepOr(float timeStep) {
    // Zero, negative and NaN steps all fall back to the physics step, which also keeps the
    // reaction getters from dividing by zero. With a physics step of 0.02, an impulse of 2 reads
    // as a force of 100.
    return timeStep > 0 ? timeStep : Time::FixedDelta();
}

void JointMotor2D::Describe(Fields<JointMotor2D>& fields) {
    fields.Add("speed", &JointMotor2D::speed).Add("maxForce", &JointMotor2D::maxForce);
}

void JointLimits2D::Describe(Fields<JointLimits2D>& fields) {
    fields.Add("min", &JointLimits2D::min).Add("max", &JointLimits2D::max);
}

void DrivenJoint2D::Describe(Fields<DrivenJoint2D>& fields) {
    fields.Base<Joint2D>()
        .Add("useMotor", &DrivenJoint2D::useMotor)
        .Add("motor", &DrivenJoint2D::motor)
        .Add("useLimits", &DrivenJoint2D::useLimits)
        .Add("limits", &DrivenJoint2D::limits);
}

void SliderJoint2D::Describe(Fields<SliderJoint2D>& fields) {
    fields.Base<DrivenJoint2D>().Add("angle", &SliderJoint2D::angle);
}

void SpringJoint2D::Describe(Fields<SpringJoint2D>& fields) {
    fields.Base<Joint2D>()
        .Add("distance", &SpringJoint2D::distance)
        .Add("autoDistance", &SpringJoint2D::autoDistance)
        .Add("frequency", &SpringJoint2D::frequency)
        .Add("dampingRatio", &SpringJoint2D::dampingRatio);
}

}  // namespace Korvel
