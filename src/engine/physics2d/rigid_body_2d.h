#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/body_base.h"
#include "engine/physics2d/contact_filter_2d.h"

namespace Korvel {

class Collider2D;
class RigidBody2D;

enum class BodyType2D {
    Dynamic,    ///< Moved by forces and contacts.
    Kinematic,  ///< Moved by its velocity alone; pushes dynamic bodies aside.
    Static,
};

/// What a dynamic body can't do. The values add up.
enum class BodyConstraints2D {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

enum class CollisionDetection2D {
    Discrete,  ///< When fast, it may pass through other dynamic bodies.
    Continuous,
};

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;            ///< Away from the other collider: up, for a body that stands on it.
    Ref<Collider2D> collider;  ///< The other one.
    Ref<RigidBody2D> body;     ///< The other collider's.
};

/// Makes one body, in the xy plane, of the 2D colliders at and below its object. Hiding it brings it to rest.
///
/// Angles are in degrees, from x towards y.
class RigidBody2D final : public BodyBase {
public:
    static void Describe(Fields<RigidBody2D>& fields);

    BodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(BodyType2D type);
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    BodyConstraints2D Constraints() const { return _constraints; }
    void SetConstraints(BodyConstraints2D constraints);
    /// While off, it stands still, its colliders meet nothing and no query finds them.
    bool IsSimulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    Vector2 Position() const { return PhysicsPose().position.XY(); }
    /// Counts on past a full turn.
    float Rotation() const;
    /// Jumps at once.
    void SetPosition(Vector2 position) { Teleport(PoseAt(position, Rotation())); }
    void SetRotation(float degrees);
    /// Gets there in the next physics step, pushing what is in its way. Its own velocity is left as it is.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity);
    /// Degrees per second.
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float velocity);

    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);
    /// About its centre of mass.
    float Inertia() const;

    /// Its enabled colliders.
    std::vector<Ref<Collider2D>> Colliders() const;
    /// The solid contacts of the last step, as many as fit. Returns how many.
    int GetContacts(const ContactFilter2D& filter, std::span<ContactPoint2D> contacts) const;
    /// Whether it had a contact or an overlap in the last step that passes the filter.
    bool IsTouching(const ContactFilter2D& filter) const;

    CollisionDetection2D collisionDetection = CollisionDetection2D::Discrete;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Actor2D;

    /// Its present pose moved within the plane; its depth and tilt stay.
    Pose PoseAt(Vector2 position, float degrees) const;
    bool AcceptsForces() const { return _bodyType == BodyType2D::Dynamic && _simulated; }
    void Halt();

    BodyType2D _bodyType = BodyType2D::Dynamic;
    float _gravityScale = 1.0f;
    BodyConstraints2D _constraints = BodyConstraints2D::None;
    bool _simulated = true;

    float _lastRotation = 0.0f;  ///< Tells which turn the transform's angle is in.
    std::optional<Vector2> _nextPosition;
    std::optional<float> _nextRotation;
    Vector2 _velocity;
    float _angularVelocity = 0.0f;
    Vector2 _force;  ///< For the next step.
    float _torque = 0.0f;
};

/// How far a rotation turns the xy plane, in degrees.
float PlanarAngle(Quaternion rotation);

}  // namespace Korvel
