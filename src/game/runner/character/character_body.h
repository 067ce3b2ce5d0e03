#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel {
class RigidBody;
}

namespace Korvel::Character3D {

/// A character moved by forces on its rigid body, which feels for the ground below it every physics step.
class CharacterBody final : public Behaviour {
public:
    static void Describe(Fields<CharacterBody>& fields);

    /// A kinematic body is moved there; a dynamic one is given the speed to get there in one step.
    void MoveTo(Vector3 position);
    void MoveTo(const Pose& worldPose);
    /// Pushes towards `position`, by at most `maxForce`, but not along `up`.
    void MoveTo(Vector3 position, float maxForce, Vector3 up);
    /// Spins towards `target` in one step, or snaps there when that would be too fast.
    void RotateTo(Quaternion target);
    /// Twists towards `target`, by at most `maxTorque`.
    void RotateTo(Quaternion target, float maxTorque);

    Vector3 GroundNormal() const { return _groundNormal; }
    /// Where the ground was last hit, in x and y.
    Vector3 GroundPoint() const { return {_groundPoint.x, _groundPoint.y, 0}; }
    const Ref<RigidBody>& Rigidbody() const { return _rigidbody; }
    bool OnGround() const { return _onGround; }

    float maxSlope = 0;    ///< Degrees; stored, but without effect.
    int groundLayers = 1;  ///< The layer mask of the ground probe.
    float groundCheckDistance = 0.2f;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Ref<RigidBody> _rigidbody;
    float _minSlopeY = 0;
    bool _onGround = false;
    Vector3 _groundNormal = Vector3::Up();
    Vector2 _groundPoint;
};

}  // namespace Korvel::Character3D
