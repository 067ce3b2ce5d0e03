#pragma once

#include <span>

#include "engine/physics/contact_ledger.h"

// A component hears of 2D contacts by implementing these, on the collider's object or on its body's. It hears them
// while its object is shown, whether or not it is enabled.

namespace Korvel {

class Collider2D;
class Joint2D;

/// A solid contact, valid during the call that reports it.
struct Collision2D {
    Collider2D& own;
    Collider2D& other;
    std::span<const ContactPoint> points;  ///< At z = 0; none when it has ended.
};

class ITriggerHandler2D {
public:
    virtual void OnTriggerBegan2D(Collider2D& /*other*/) {}
    virtual void OnTriggerEnded2D(Collider2D& /*other*/) {}

protected:
    ~ITriggerHandler2D() = default;
};

class ITriggerStayHandler2D {
public:
    /// Every physics step, from the one after the overlap began.
    virtual void OnTriggerContinued2D(Collider2D& other) = 0;

protected:
    ~ITriggerStayHandler2D() = default;
};

class ICollisionHandler2D {
public:
    virtual void OnCollisionBegan2D(const Collision2D&) {}
    virtual void OnCollisionEnded2D(const Collision2D&) {}

protected:
    ~ICollisionHandler2D() = default;
};

class IJointHandler2D {
public:
    /// A joint on this object gave way, and is about to be destroyed.
    virtual void OnJointBroken2D(Joint2D& joint) = 0;

protected:
    ~IJointHandler2D() = default;
};

}  // namespace Korvel
