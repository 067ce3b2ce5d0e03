/*
 * Runs the 2D physics step and keeps the joints and contacts that go with it. Bodies and colliders
 * go to the stage and joints to a roster. Each step syncs the scene into Box2D, advances it,
 * collects contacts, delivers them and then breaks overloaded joints.
 */
#include "engine/physics2d/box2d/simulation.h"

#include "engine/core/world.h"
#include "engine/physics/notify.h"
#include "engine/physics2d/box2d/stage.h"
#include "engine/physics2d/joint_2d.h"

namespace Korvel {

Simulation2D::Simulation2D() : _stage(std::make_unique<Stage2D>()) {
    World::On(FramePhase::Physics2D, Bind(this, &Simulation2D::Step));
}

// Defined here because unique_ptr needs the complete Stage2D to delete it.
Simulation2D::~Simulation2D() = default;

void Simulation2D::Add(Collider2D& collider) {
    _stage->Add(collider);
}

void Simulation2D::Add(RigidBody2D& body) {
    _stage->Add(body);
}

void Simulation2D::Add(Joint2D& joint) {
    _joints.Add(joint);
}

void Simulation2D::ReportExits(const Collider2D& collider) {
    _ledger.ReportExits(collider);
}

float Simulation2D::InertiaOf(const RigidBody2D& body) {
    const std::shared_ptr<Actor2D> actor = SyncedStage().ActorOf(&body);
    // A body without an actor gets an inertia of 1 per unit of mass, as does one without solid
    // shapes.
    return actor ? actor->Inertia() : body.Mass();
}

Stage2D& Simulation2D::SyncedStage() {
    _stage->Sync();
    return *_stage;
}

void Simulation2D::Step() {
    SyncedStage().SyncJoints(_joints);
    _stage->Step(gravity);
    // Synced again, since the step has moved transforms and the colliders on them.
    SyncedStage().FindContacts(_ledger);
    _ledger.Deliver();
    BreakJoints();
}

void Simulation2D::BreakJoints() {
    // Loops over a copy, as a handler may add joints or ask for the members meanwhile. A joint
    // destroyed on the way then shows up as null.
    for (const auto& [joint, serial] : std::vector(_joints.Members())) {
        if (!joint) continue;
        if (joint->ReactionForce().Magnitude() > joint->breakForce ||
            std::abs(joint->ReactionTorque()) > joint->breakTorque) {
            joint->SetEnabled(false);
            Destroy(joint);
            NotifyHandlers(joint->GetSceneObject(), &IJointHandler2D::OnJointBroken2D, *joint);
        }
    }
}

}  // namespace Korvel
