#pragma once

#include "engine/physics3d/collider.h"

namespace Korvel {

/// An upright capsule that is moved by hand and slides along whatever is in its way.
///
/// It passes through triggers, which report it, and through the colliders on and below its own object.
class CharacterCapsule final : public CapsuleCollider {
public:
    /// Where the last move was stopped.
    struct Blocked {
        bool below = false;
        bool sides = false;
        bool above = false;
    };

    static void Describe(Fields<CharacterCapsule>& fields);

    /// Moves by `motion` as far as it can. There is no gravity in it.
    Blocked Move(Vector3 motion);
    /// Walks for one frame at a level `velocity`, and falls. Returns whether it is on the ground.
    bool SimpleMove(Vector3 velocity);

    /// Whether the last move left it standing on something.
    bool IsGrounded() const { return _blocked.below; }
    /// The last move over its frame time. After a `SimpleMove` it reads zero once a whole frame has gone without one.
    Vector3 Velocity() const;

    Pose GeometryPose() const override;

    float slopeLimit = 45.0f;  ///< Degrees; steeper ground is a wall.
    float stepOffset = 0.3f;   ///< The highest edge it walks onto, if that is less than its radius.
    float skinWidth = 0.02f;   ///< The gap it keeps from everything.

private:
    Blocked _blocked;
    Vector3 _velocity;
    std::optional<int> _simpleMoveFrame;
};

}  // namespace Korvel
