#pragma once

#include <cstdint>

#include "engine/physics/pose_smoother.h"
#include "engine/scene/component.h"

namespace Korvel {

enum class ForceMode {
    Force,    ///< Acts for the length of the next physics step.
    Impulse,  ///< Acts at once.
};

/// What 2D and 3D bodies share. A body's transform is its pose: writing the transform makes the body jump.
class BodyBase : public Component {
public:
    static void Describe(Fields<BodyBase>& fields);

    float Mass() const { return _mass; }
    void SetMass(float mass);

    /// A body that has come to rest costs nothing until something disturbs it.
    bool IsSleeping() const { return _sleeping; }
    void WakeUp();

    /// Where physics has the body. Between steps the transform is drawn up to one step behind it.
    Pose PhysicsPose() const;
    /// How many objects are above its own.
    int HierarchyDepth() const;

    /// New each time it joins the simulation; 0 while it is out.
    std::uint64_t Serial() const { return _serial; }

    float drag = 0.0f;  ///< The share of its speed that it loses in a second, roughly.
    float angularDrag = 0.05f;
    bool interpolate = true;  ///< Drawn between its last two steps.

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Jumps, without passing what lies between.
    void Teleport(const Pose& pose);
    /// Goes there as part of the present step, to be drawn smoothly.
    void Advance(const Pose& pose);
    /// Has the colliders at and below this object look for their body again.
    void RefreshColliders();
    /// Switches its colliders off and on again, which ends their contacts and drops the queued ones.
    void RejoinColliders();

    bool _sleeping = false;
    bool _disturbed = false;  ///< Woken since the last step.

private:
    class Smoothing;

    static constexpr float LeastMass = 1e-4f;

    float _mass = 1.0f;
    std::uint64_t _serial = 0;
    PoseSmoother _smoother;
    bool _isSmoothed = false;
};

}  // namespace Korvel
