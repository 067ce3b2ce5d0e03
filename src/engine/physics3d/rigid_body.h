#pragma once

#include <optional>

#include "engine/physics/body_base.h"

namespace Korvel {

/// The world axes along or about which a dynamic body can't move. The values add up.
enum class BodyConstraints {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezePosition = 7,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezeRotation = 56,
    FreezeAll = 63,
};

/// Makes one body of the 3D colliders at and below its object. Hiding it brings it to rest.
class RigidBody final : public BodyBase {
public:
    static void Describe(Fields<RigidBody>& fields);

    /// A kinematic body goes only where it is put, and pushes dynamic ones aside.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    BodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(BodyConstraints constraints);
    /// While off, its colliders meet nothing and no query finds them.
    bool DetectsCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect);

    Vector3 Position() const { return PhysicsPose().position; }
    Quaternion Rotation() const { return PhysicsPose().rotation; }
    /// Jumps at once.
    void SetPosition(Vector3 position) { Teleport({position, Rotation()}); }
    void SetRotation(Quaternion rotation) { Teleport({Position(), rotation}); }
    /// Gets there in the next physics step, and is drawn on its way.
    void MovePosition(Vector3 position) { _nextPosition = position; }
    void MoveRotation(Quaternion rotation) { _nextRotation = rotation; }

    /// The middle of its solid colliders, weighted by their bulk; its position if it has none.
    Vector3 WorldCenterOfMass() const;

    /// For a kinematic body, that of its last step's `MovePosition`; setting it then does nothing.
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    /// Radians per second about the world axes.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 velocity);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// `torque` is about the body's own axes.
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force) { AddTorque(Rotation() * torque, mode); }

    float maxAngularSpeed = 20.0f;  ///< Radians per second.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Dynamics;
    friend class Simulation3D;

    void MakePendingMove();
    void Halt();

    bool _isKinematic = false;
    bool _useGravity = true;
    BodyConstraints _constraints = BodyConstraints::None;
    bool _detectCollisions = true;

    std::optional<Vector3> _nextPosition;
    std::optional<Quaternion> _nextRotation;
    Vector3 _velocity;
    Vector3 _angularVelocity;
    Vector3 _impulse;  ///< To be given in the next step.
    Vector3 _angularImpulse;
};

}  // namespace Korvel
