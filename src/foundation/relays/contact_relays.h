#pragma once

#include "engine/physics3d/contact_handlers.h"
#include "foundation/relays/relay.h"

namespace Korvel {

class CollisionCallbacks;
class CollisionStayCallback;
class JointCallbacks;
class TriggerCallbacks;
class TriggerStayCallback;

class TriggerListener {
public:
    virtual void TriggerBegan(TriggerCallbacks& sender, Collider& other) = 0;
    virtual void TriggerEnded(TriggerCallbacks& sender, Collider& other) = 0;

protected:
    ~TriggerListener() = default;
};

/// Passes on the 3D colliders that enter and leave.
class TriggerCallbacks final : public Relay<TriggerListener>, public ITriggerHandler {
    void OnTriggerBegan(Collider& other) override { Pass(&TriggerListener::TriggerBegan, *this, other); }
    void OnTriggerEnded(Collider& other) override { Pass(&TriggerListener::TriggerEnded, *this, other); }
};

class TriggerStayListener {
public:
    virtual void TriggerContinued(TriggerStayCallback& sender, Collider& other) = 0;

protected:
    ~TriggerStayListener() = default;
};

/// Passes on, every physics step, the 3D colliders that stay inside.
class TriggerStayCallback final : public Relay<TriggerStayListener>, public ITriggerStayHandler {
    void OnTriggerContinued(Collider& other) override { Pass(&TriggerStayListener::TriggerContinued, *this, other); }
};

class CollisionListerner {
public:
    virtual void CollisionBegan(CollisionCallbacks& sender, const Collision& collision) = 0;
    virtual void CollisionEnded(CollisionCallbacks& sender, const Collision& collision) = 0;

protected:
    ~CollisionListerner() = default;
};

/// Passes on the solid 3D contacts that begin and end.
class CollisionCallbacks final : public Relay<CollisionListerner>, public ICollisionHandler {
    void OnCollisionBegan(const Collision& collision) override {
        Pass(&CollisionListerner::CollisionBegan, *this, collision);
    }
    void OnCollisionEnded(const Collision& collision) override {
        Pass(&CollisionListerner::CollisionEnded, *this, collision);
    }
};

class CollisionStayListerner {
public:
    virtual void CollisionContinued(CollisionStayCallback& sender, const Collision& collision) = 0;

protected:
    ~CollisionStayListerner() = default;
};

/// Passes on, every physics step, the solid 3D contacts that last.
class CollisionStayCallback final : public Relay<CollisionStayListerner>, public ICollisionStayHandler {
    void OnCollisionContinued(const Collision& collision) override {
        Pass(&CollisionStayListerner::CollisionContinued, *this, collision);
    }
};

class JointListener {
public:
    virtual void JointBroken(JointCallbacks& sender, float breakForce) = 0;

protected:
    ~JointListener() = default;
};

/// Passes on the force that broke a 3D joint.
class JointCallbacks final : public Relay<JointListener>, public IJointHandler {
    void OnJointBroken(float breakForce) override { Pass(&JointListener::JointBroken, *this, breakForce); }
};

}  // namespace Korvel
