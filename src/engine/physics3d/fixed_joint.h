#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Korvel {

class RigidBody;

/// Holds the body on its object to another, or to the world, as the two stand at the next physics step.
class FixedJoint final : public Component {
public:
    static void Describe(Fields<FixedJoint>& fields);

    /// What it took to hold in the last step.
    Vector3 CurrentForce() const { return _currentForce; }

    /// New each time it joins the simulation; 0 while it is out.
    std::uint64_t Serial() const { return _serial; }

    Ref<RigidBody> connectedBody;
    bool collideConnected = false;
    float breakForce = Math::Infinity;  ///< Beyond it the joint tells the object's `IJointHandler`s and is destroyed.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Dynamics;

    Vector3 _currentForce;
    std::uint64_t _serial = 0;
};

}  // namespace Korvel
