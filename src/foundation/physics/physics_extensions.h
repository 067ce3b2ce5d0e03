#pragma once

#include "foundation/physics/query_lists_2d.h"

namespace Korvel {
class Collider;
class RigidBody;
}  // namespace Korvel

namespace Korvel::PhysicsExtensions {

inline ContactPoint2DList GetContacts(const RigidBody2D& rigidbody, const ContactFilter2D& filter) {
    return {rigidbody, filter};
}
inline Collider2dList OverlapBoundsWithOffset(const Collider2D& collider, const ContactFilter2D& filter,
                                              Vector2 offset) {
    return Collider2dList::OverlapBoundsWithOffset(collider, filter, offset);
}

/// Moves the body in the next physics step so that its centre of mass arrives at the point.
void MoveByCenterOfMass(RigidBody& body, Vector3 centerOfMassPosition);
/// The centre of a box, capsule or sphere collider in its object's space; zero for any other, a character's included.
Vector3 GetLocalCenter(const Collider& collider);

float Magnitude(Quaternion q);
/// Turns `rotation` by one first-order step.
void ApplyAngularVelocity(Quaternion& rotation, float deltaTime, Vector3 angularVelocityInRadians);
/// Finds the angular velocity with which one such step turns `rotation` into the target, the short way round. False
/// when that answer can't be trusted, and the rotation had better be set directly.
bool TryCalculateRequiredAngularVelocity(Quaternion rotation, Quaternion targetRotation, float deltaTime,
                                         Vector3& velocity);

}  // namespace Korvel::PhysicsExtensions
