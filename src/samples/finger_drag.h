#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace Korvel::Samples {

/// Lets a finger that presses near its object drag it about, across the main camera's view on the plane where the
/// object rests. Let go, it springs back to that rest, overshooting a little, so that what hangs on it wobbles.
class FingerDrag final : public Behaviour {
public:
    static void Describe(Fields<FingerDrag>& fields);

    float reach = 1.5f;     ///< World units round the object within which a press takes hold of it.
    float stiffness = 25;   ///< Pull of the spring back, per unit away, in units per second squared.
    float damping = 7;      ///< Per second.
    float leash = 0;        ///< World units from `tether` that a held object may go; 0 or less: no limit.
    Ref<Transform> tether;  ///< What the leash is measured from, on the plane of the rest; left out, the rest point.

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    /// Where the pointer meets the plane of the rest, if it does.
    std::optional<Vector3> Pointed() const;

    Vector3 _rest;
    Vector3 _velocity;
    bool _held = false;
};

}  // namespace Korvel::Samples
