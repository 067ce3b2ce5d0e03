#pragma once

#include "engine/core/ref.h"

namespace Korvel {
class RigidBody2D;
}

namespace Korvel::Core::Components {

/// A component that moves 2D bodies along a path. Spawners hand their objects to it.
class IMovementModule {
public:
    /// The input on which such a component answers with itself.
    static constexpr int SelfInput = 1024;

    virtual ~IMovementModule() = default;

    /// Adds a body at rest, from 0 (the start) to 1 (the end) along the path, and returns its id.
    virtual int AddBody(const Ref<RigidBody2D>& body, float normalizedTime) = 0;
    /// The unit is the module's own: a play rate, or a top speed.
    virtual void SetSpeed(int id, float speed) = 0;
    virtual void RemoveBody(int id) = 0;
    /// Replaces the body of an id, and puts it where that id is.
    virtual void SetBody(int id, const Ref<RigidBody2D>& body) = 0;
    virtual float GetNormalizedTime(int id) const = 0;
};

}  // namespace Korvel::Core::Components
