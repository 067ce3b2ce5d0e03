/*
 * Forwards 2D physics events to listeners. Each relay implements an engine handler interface and
 * hands what it receives to Pass, together with the listener method to call and itself as the
 * sender, so one listener can tell several relays apart.
 */
#pragma once

#include "engine/physics2d/contact_handlers_2d.h"
#include "foundation/relays/relay.h"

namespace Korvel {

// The listener interfaces name their senders before those classes are defined, and the relays in
// turn need the complete listener types.
class Collision2DCallbacks;
class Joint2DCallbacks;
class Trigger2DCallbacks;

class Trigger2DListener {
public:
    virtual void TriggerBegan2D(Trigger2DCallbacks& sender, Collider2D& other) = 0;
    virtual void TriggerEnded2D(Trigger2DCallbacks& sender, Collider2D& other) = 0;

protected:
    // Protected and not virtual, so a listener can't be deleted through this interface.
    ~Trigger2DListener() = default;
};

/// Passes on the 2D colliders that enter and leave.
class Trigger2DCallbacks final : public Relay<Trigger2DListener>, public ITriggerHandler2D {
    // The override is private, so outside code reaches it through the handler interface, not
    // through the relay type.
    void OnTriggerBegan2D(Collider2D& other) override { Pass(&Trigger2DListener::TriggerBegan2D, *this, other); }
    void OnTriggerEnded2D(Collider2D& other) override { Pass(&Trigger2DListener::TriggerEnded2D, *this, other); }
};

class Collision2DListerner {
public:
    virtual void CollisionBegan2D(Collision2DCallbacks& sender, const Collision2D& collision) = 0;
    virtual void CollisionEnded2D(Collision2DCallbacks& sender, const Collision2D& collision) = 0;

protected:
    ~Collision2DListerner() = default;
};

/// Passes on the solid 2D contacts that begin and end.
class Collision2DCallbacks final : public Relay<Collision2DListerner>, public ICollisionHandler2D {
    // The collision is passed on by const reference, so listeners can read it but not change it
    // through that reference.
    void OnCollisionBegan2D(const Collision2D& collision) override {
        Pass(&Collision2DListerner::CollisionBegan2D, *this, collision);
    }
    void OnCollisionEnded2D(const Collision2D& collision) override {
        Pass(&Collision2DListerner::CollisionEnded2D, *this, collision);
    }
};

class Joint2DListener {
public:
    // Receives the joint itself, where the 3D counterpart receives the breaking force.
    virtual void JointBroken2D(Joint2DCallbacks& sender, Joint2D& joint) = 0;

protected:
    ~Joint2DListener() = default;
};

/// Passes on the 2D joints that break.
class Joint2DCallbacks final : public Relay<Joint2DListener>, public IJointHandler2D {
    void OnJointBroken2D(Joint2D& joint) override { Pass(&Joint2DListener::JointBroken2D, *this, joint); }
};

}  // namespace Korvel
