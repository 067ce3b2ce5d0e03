#pragma once

#include <memory>

#include "engine/physics/contact_ledger.h"
#include "engine/physics/roster.h"
#include "engine/physics3d/geometry.h"

namespace Korvel {

class Collider;
class ColliderSpace;
class Dynamics;
class FixedJoint;
class RigidBody;

/// The world's 3D physics step. Triggers and queries need only the collider space; the solver exists just while there
/// is a dynamic body.
class Simulation3D : public Object {
public:
    Simulation3D();
    ~Simulation3D() override;

    void Add(Collider& collider);
    void Add(RigidBody& body);
    void Add(FixedJoint& joint);
    /// The collider moved, changed, or is being switched off.
    void NoteChange(const Collider& collider);

    /// The colliders, where their transforms are now.
    ColliderSpace& SyncedSpace();

    Vector3 gravity{0.0f, -9.81f, 0.0f};

private:
    void Step();
    void Simulate();
    void BreakJoints();

    std::unique_ptr<ColliderSpace> _space;
    std::unique_ptr<Dynamics> _dynamics;
    Roster<RigidBody> _bodies;
    Roster<FixedJoint> _joints;
    ContactLedger _ledger;
};

Vector3 ClosestPointOf(const Geometry& geometry, const Pose& pose, Vector3 point);

}  // namespace Korvel
