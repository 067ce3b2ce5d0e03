/*
 * Copies a 2D body's motion and local pose into a plain record and writes them back.
 */
#include "level/model/basic_physical_2d_state.h"

#include "engine/scene/transform.h"

namespace Korvel::Serialization {

void BasicPhysical2DState::Describe(Fields<BasicPhysical2DState>& fields) {
    fields.Add("velocity", &BasicPhysical2DState::velocity)
        .Add("position", &BasicPhysical2DState::position)
        .Add("angularVelocity", &BasicPhysical2DState::angularVelocity)
        .Add("rotation", &BasicPhysical2DState::rotation)
        .Add("type", &BasicPhysical2DState::type);
}

// The pose is read from the transform, not from the body, which is what makes it relative to the
// parent.
BasicPhysical2DState::BasicPhysical2DState(const RigidBody2D& body)
    : velocity(body.Velocity()),
      position(body.GetTransform().LocalPosition().XY()),
      angularVelocity(body.AngularVelocity()),
      rotation(body.GetTransform().LocalRotation()),
      type(body.BodyType()) {}

void BasicPhysical2DState::ApplyState(RigidBody2D& body) const {
    body.SetBodyType(type);
    Transform& transform = body.GetTransform();
    // Depth becomes 0 whatever it was: an object captured at local (2, 3, 5) returns to (2, 3, 0).
    transform.SetLocalPosition(Vector3(position.x, position.y, 0));
    transform.SetLocalRotation(rotation);
    body.SetVelocity(velocity);
    body.SetAngularVelocity(angularVelocity);
}

}  // namespace Korvel::Serialization
