#pragma once

#include <span>

#include "engine/physics/contact_ledger.h"

// A component hears of 3D contacts by implementing these, on the collider's object or on its body's. It hears them
// while its object is shown, whether or not it is enabled.

namespace Korvel {

class Collider;

/// A solid contact, valid during the call that reports it.
struct Collision {
    /// What the other collider gave this one in the last step.
    Vector3 Impulse() const;

    Collider& own;
    Collider& other;
    std::span<const ContactPoint> points;  ///< None when it has ended.
};

class ITriggerHandler {
public:
    virtual void OnTriggerBegan(Collider& /*other*/) {}
    virtual void OnTriggerEnded(Collider& /*other*/) {}

protected:
    ~ITriggerHandler() = default;
};

class ITriggerStayHandler {
public:
    /// Every physics step, from the one after the overlap began.
    virtual void OnTriggerContinued(Collider& other) = 0;

protected:
    ~ITriggerStayHandler() = default;
};

class ICollisionHandler {
public:
    virtual void OnCollisionBegan(const Collision&) {}
    virtual void OnCollisionEnded(const Collision&) {}

protected:
    ~ICollisionHandler() = default;
};

class ICollisionStayHandler {
public:
    /// Every physics step, from the one after the contact began.
    virtual void OnCollisionContinued(const Collision& collision) = 0;

protected:
    ~ICollisionStayHandler() = default;
};

class IJointHandler {
public:
    /// A joint on this object gave way under `force`, and is about to be destroyed.
    virtual void OnJointBroken(float force) = 0;

protected:
    ~IJointHandler() = default;
};

}  // namespace Korvel
