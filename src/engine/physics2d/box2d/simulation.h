#pragma once

#include <memory>

#include "engine/physics/contact_ledger.h"
#include "engine/physics/roster.h"

namespace Korvel {

class Collider2D;
class Joint2D;
class RigidBody2D;
class Stage2D;

/// The world's 2D physics step.
class Simulation2D : public Object {
public:
    Simulation2D();
    ~Simulation2D() override;

    void Add(Collider2D& collider);
    void Add(RigidBody2D& body);
    void Add(Joint2D& joint);
    void ReportExits(const Collider2D& collider);

    const std::vector<ContactLedger::Contact>& Contacts() const { return _ledger.Contacts(); }
    float InertiaOf(const RigidBody2D& body);
    /// Box2D's copy of the scene, brought up to date.
    Stage2D& SyncedStage();

    Vector2 gravity{0.0f, -9.81f};

private:
    void Step();
    void BreakJoints();

    std::unique_ptr<Stage2D> _stage;
    Roster<Joint2D> _joints;
    ContactLedger _ledger;
};

}  // namespace Korvel
