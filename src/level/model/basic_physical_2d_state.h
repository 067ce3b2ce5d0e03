#pragma once

#include "engine/core/fields/fields.h"
#include "engine/core/math/quaternion.h"
#include "engine/physics2d/rigid_body_2d.h"

namespace Korvel::Serialization {

/// A snapshot of a 2D body's motion and of where its object stands, to be put back later.
struct BasicPhysical2DState {
    static void Describe(Fields<BasicPhysical2DState>& fields);

    BasicPhysical2DState() = default;
    explicit BasicPhysical2DState(const RigidBody2D& body);

    /// The body type goes first, so that a body made kinematic takes the velocities as a kinematic one.
    void ApplyState(RigidBody2D& body) const;

    Vector2 velocity;
    Vector2 position;           ///< Local to the object's parent; depth is not kept.
    float angularVelocity = 0;  ///< Degrees per second.
    Quaternion rotation;        ///< Local to the object's parent.
    BodyType2D type = BodyType2D::Dynamic;
};

}  // namespace Korvel::Serialization
