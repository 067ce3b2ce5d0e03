/*
 * Helpers that place a rigid body by its centre of mass, read a collider's centre and convert
 * between rotations and angular velocities. The rotation code works on quaternions as plain
 * four-component vectors, because its intermediate sums and differences aren't of unit length.
 */
#include "foundation/physics/physics_extensions.h"

#include "engine/physics3d/character_capsule.h"
#include "engine/physics3d/rigid_body.h"

namespace Korvel::PhysicsExtensions {
namespace {

/// Rotations whose dot product is above this count as equal.
constexpr float SameRotationDot = 1.0f - 0.000001f;

Vector4 Components(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

Quaternion FromComponents(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

/// The plain product of two quaternions of any length, for which zero is zero.
Vector4 Product(Vector4 a, Vector4 b) {
    // The order of the factors matters: swapping them flips the sign of the cross product.
    return Vector4(b.XYZ() * a.w + a.XYZ() * b.w + Vector3::Cross(a.XYZ(), b.XYZ()),
                   a.w * b.w - Vector3::Dot(a.XYZ(), b.XYZ()));
}

}  // namespace

void MoveByCenterOfMass(RigidBody& body, Vector3 centerOfMassPosition) {
    // MovePosition places the body's origin, so the offset from origin to centre of mass is taken
    // off first.
    body.MovePosition(centerOfMassPosition - (body.WorldCenterOfMass() - body.Position()));
}

Vector3 GetLocalCenter(const Collider& collider) {
    const bool isPlainShape =
        !dynamic_cast<const MeshCollider*>(&collider) && !dynamic_cast<const CharacterCapsule*>(&collider);
    return isPlainShape ? collider.Center() : Vector3::Zero();
}

float Magnitude(Quaternion q) {
    return Components(q).Magnitude();
}

void ApplyAngularVelocity(Quaternion& rotation, float deltaTime, Vector3 angularVelocityInRadians) {
    const Vector4 change = Product(Vector4(angularVelocityInRadians), Components(rotation)) * (deltaTime * 0.5f);
    // Adding the change alters the quaternion's length, so it is normalized to remain a rotation.
    rotation = FromComponents(Components(rotation) + change).Normalized();
}

bool TryCalculateRequiredAngularVelocity(Quaternion rotation, Quaternion targetRotation, float deltaTime,
                                         Vector3& velocity) {
    const float dot = Quaternion::Dot(rotation, targetRotation);
    // A quaternion and its negative are the same rotation; matching the sign of the dot product
    // picks the shorter way.
    const Vector4 target = Components(targetRotation) * Math::Sign(dot);
    const Vector4 change = (target - Components(rotation)) / (deltaTime * 0.5f);
    velocity = Product(change, Components(rotation.Inverse())).XYZ();

    // Rounding can lift the dot product above 1, where acos gives NaN, so near-equal rotations
    // take the angle 0.
    const float angle = std::abs(dot) > SameRotationDot ? 0.0f : 2 * std::acos(std::abs(dot));
    const float speed = angle / deltaTime;
    // For a quarter turn in 1 second, the squared velocity is about 2 and the limit about 4.93, so
    // it passes. At angle 0 only a zero velocity does. The velocity is written in either case.
    return velocity.SqrMagnitude() <= 2 * speed * speed;
}

}  // namespace Korvel::PhysicsExtensions
