/*
 * Runs the physics step once per physics phase: pending body moves, the solver if there is a
 * dynamic body, then trigger overlaps, delivery of contacts and breaking of joints. Solver
 * contacts and trigger overlaps gather in one ledger, so both must be found before it delivers.
 */
#include "engine/physics3d/bullet/simulation.h"

#include "engine/core/world.h"
#include "engine/physics/notify.h"
#include "engine/physics3d/bullet/collider_space.h"
#include "engine/physics3d/bullet/dynamics.h"
#include "engine/physics3d/fixed_joint.h"

namespace Korvel {

Simulation3D::Simulation3D() : _space(std::make_unique<ColliderSpace>()) {
    World::On(FramePhase::Physics3D, Bind(this, &Simulation3D::Step));
}

Simulation3D::~Simulation3D() = default;

void Simulation3D::Add(Collider& collider) {
    _space->Add(collider);
}

void Simulation3D::Add(RigidBody& body) {
    _bodies.Add(body);
}

void Simulation3D::Add(FixedJoint& joint) {
    _joints.Add(joint);
}

void Simulation3D::NoteChange(const Collider& collider) {
    _space->NoteChange(collider.Serial());
}

ColliderSpace& Simulation3D::SyncedSpace() {
    _space->Sync();
    return *_space;
}

void Simulation3D::Step() {
    bool anyDynamic = false;
    for (const auto& [body, serial] : _bodies.Members()) {
        body->MakePendingMove();
        anyDynamic |= !body->IsKinematic();
    }
    if (anyDynamic) {
        Simulate();
    } else {
        // Drops the whole Bullet copy; the next dynamic body has it built afresh.
        _dynamics.reset();
    }
    // Syncs again, because the solver has moved transforms since Simulate synced.
    SyncedSpace().FindOverlaps(_ledger);
    _ledger.Deliver();
    BreakJoints();
}

void Simulation3D::Simulate() {
    if (!_dynamics) _dynamics = std::make_unique<Dynamics>();
    _dynamics->Mirror(SyncedSpace(), _bodies, _joints);
    _dynamics->Step(gravity);
    _dynamics->FindContacts(_ledger);
}

void Simulation3D::BreakJoints() {
    // Works on a copy, since disabling a joint or running a handler may change the roster.
    for (const auto& [joint, serial] : std::vector(_joints.Members())) {
        // A joint can be gone by its turn through an earlier handler. Written this way round, the
        // test also keeps a joint whose force is NaN.
        if (!joint || !(joint->CurrentForce().Magnitude() > joint->breakForce)) continue;
        const float force = joint->CurrentForce().Magnitude();
        joint->SetEnabled(false);
        Destroy(joint);
        NotifyHandlers(joint->GetSceneObject(), &IJointHandler::OnJointBroken, force);
    }
}

Vector3 ClosestPointOf(const Geometry& geometry, const Pose& pose, Vector3 point) {
    return FromBullet(Solid(geometry, ToBullet(pose)).ClosestPoint(ToBullet(point)));
}

}  // namespace Korvel
