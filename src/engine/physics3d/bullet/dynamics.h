#pragma once

#include <map>
#include <vector>

#include "engine/physics/roster.h"
#include "engine/physics3d/bullet/collider_space.h"

namespace Korvel {

class Actor;
class FixedJoint;

/// Bullet's solver, and its copy of the scene.
///
/// A dynamic body is one actor with all its solid colliders. Any other solid collider is an immovable actor of its own.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    /// Brings the copy up to date.
    void Mirror(const ColliderSpace& space, Roster<RigidBody>& bodies, Roster<FixedJoint>& joints);
    /// Simulates one physics step, and writes the results to the bodies and joints.
    void Step(Vector3 gravity);
    void FindContacts(ContactLedger& ledger) const;

private:
    class Link;

    struct Joining {
        FixedJoint& joint;
        Actor& own;
        Actor& connected;
    };

    /// The actor for a serial, made if need be, and kept for this step.
    Actor& Want(std::uint64_t serial, const Ref<RigidBody>& body);
    std::vector<Joining> WantJoined(Roster<FixedJoint>& joints);
    void MirrorJoints(const std::vector<Joining>& joinings);
    static void Push(Actor& actor, Vector3 gravity);
    static void Pull(Actor& actor);

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};

    /// By the serial of their body, collider or joint. Actor 0 is the world, for joints to hold on to.
    std::map<std::uint64_t, std::unique_ptr<Actor>> _actors;
    std::map<std::uint64_t, std::unique_ptr<Link>> _links;
    struct Moving {
        int depth;          ///< Of its body in the hierarchy.
        std::size_t order;  ///< Among the step's actors, which come in the order of their serials.
        Actor* actor;
    };
    std::vector<Moving> _moving;  ///< A step's dynamic actors, kept so that a step allocates nothing.
};

}  // namespace Korvel
