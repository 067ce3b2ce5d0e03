#pragma once

#include "engine/physics3d/bullet/collider_space.h"

namespace Korvel {

/// One rigid thing in Bullet's world. Its colliders are listed anew for every step; it is rebuilt only if they differ.
class Actor {
public:
    /// `body` is absent for a lone collider. Only an actor with a dynamic body is moved by the solver.
    Actor(btDiscreteDynamicsWorld& world, const Ref<RigidBody>& body);
    ~Actor();

    static Actor& Of(const btCollisionObject& object) { return *static_cast<Actor*>(object.getUserPointer()); }

    void List(const PlacedCollider& placed) { _listed.push_back(&placed); }
    /// Takes on the listed colliders and the scene's pose.
    void Update();
    /// An immovable actor that stands where the scene has it, and rests; it needs no update until its collider changes.
    bool IsSettled() const { return _isSettled; }
    /// Leaves a settled actor as it is for this step, and lets it sleep again if a neighbour's leaving woke it.
    void Keep();

    const Ref<RigidBody>& Body() const { return _body; }
    bool IsDynamic() const { return _mass > 0; }
    btRigidBody& Rigid() { return _rigid; }
    /// `part` is a contact point's index, which only means a collider on a dynamic actor.
    Collider& ColliderAt(int part) const;

    /// Of the body, whereas `Rigid` stands at the centre of mass.
    btTransform Origin() const { return _rigid.getWorldTransform() * Translation(-_centerOfMass); }
    const btVector3& CenterOfMass() const { return _centerOfMass; }
    /// Takes the body's present pose for the solver's own doing, so that it isn't seen as a jump.
    void AcceptPose() { _pose = _body->PhysicsPose(); }

    bool isWanted = true;  ///< Still has a counterpart in the scene.

    /// Whether Bullet should pair these two: at least one of them moves, and some layer of each meets some layer of
    /// the other. Pairing alone ties two bodies into one group that rests only as a whole.
    static bool MayMeet(const btBroadphaseProxy& a, const btBroadphaseProxy& b);

private:
    /// The layers of its colliders, and the layers that those meet.
    struct Layers {
        int own = 0;
        int met = 0;

        bool operator==(const Layers&) const = default;
    };

    Layers ListedLayers() const;
    struct Part {
        std::shared_ptr<Solid> solid;
        Ref<Collider> collider;
        btTransform local;
    };

    bool MatchesList(const btTransform& toLocal) const;
    void Rebuild(const btTransform& origin, btScalar mass);
    btVector3 BuildCompound(btScalar mass);
    void MoveTo(const btTransform& origin);
    /// An immovable actor that didn't move is still and sleeps, so that it neither stirs nor wakes what rests on it.
    void Settle();
    void Leave();

    btDiscreteDynamicsWorld& _world;
    Ref<RigidBody> _body;
    std::vector<const PlacedCollider*> _listed;  ///< Emptied by `Update`.
    std::vector<Part> _parts;
    std::unique_ptr<btCompoundShape> _compound;
    btRigidBody _rigid{0, nullptr, nullptr};
    btScalar _mass = 0;
    Layers _layers;
    btVector3 _centerOfMass{0, 0, 0};
    Pose _pose;
    bool _isSettled = false;
    bool _isKept = false;  ///< For this step, by `Keep`.
};

}  // namespace Korvel
