#pragma once

#include <vector>

#include "components/movement/base_movement_module.h"
#include "components/movement/i_movement_module.h"
#include "foundation/scheduling/action_manager.h"

namespace Korvel::Core::Components {

/// Drives 2D bodies along its pose curve by velocity, so that contacts and joints keep working. Each body has its own
/// time and play rate; the mode decides what happens at the ends.
class MovementModuleData final : public BaseMovementData, public IMovementModule {
public:
    /// Any other input plays forward.
    enum Input { PlayBackward = 1, StopMoving = 2, Select = 3, SetTime = 4, GetModule = IMovementModule::SelfInput };
    /// Output 0 asks for the bodies: every answer is one.
    enum Output { AskForBodies = 0, PassedEnd = 1, PassedStart = 2 };
    /// The selection that addresses every body.
    static constexpr int c_allBodies = -1;

    static void Describe(Fields<MovementModuleData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    MovementMode Mode() const { return _mode; }
    void SetMode(MovementMode mode) { _mode = mode; }

    int AddBody(const Ref<RigidBody2D>& body, float normalizedTime) override;
    void SetSpeed(int id, float speed) override { Slot(id).velocity = speed; }
    void RemoveBody(int id) override;
    void SetBody(int id, const Ref<RigidBody2D>& body) override;
    float GetNormalizedTime(int id) const override;

    const std::vector<MovingObject>& Objects() const { return _objects; }

    bool autoStart = false;                ///< Every collected body starts forward.
    float motorForce = 0;                  ///< Kept for the level's authors; the module drives by velocity alone.
    bool startFromInitialPosition = true;  ///< A body added later is first put where its time says.

private:
    MovingObject& Slot(int id);
    const MovingObject& Slot(int id) const;
    void CollectBodies(bool completed);
    void EnsureRunning();
    void Update();
    /// False when the slot has nothing to do.
    bool Step(int id, float deltaTime);
    /// Applies the mode to a body that began the step beyond an end.
    void PassEnd(int id, float time);
    void PassStart(int id, float time);
    void Drive(const MovingObject& object, float deltaTime) const;
    /// Calls `change` on the selected slot, or on every slot.
    template <class Change>
    void ForSelected(Change change);

    MovementMode _mode = MovementMode::Normal;
    std::vector<MovingObject> _objects;  ///< A body's id is its index, for good: removing one leaves its slot empty.
    ActionManager::Routine _routine;
    int _selectedIndex = c_allBodies;
};

struct MovementModule final : BaseMovementModule<MovementModuleData> {};

/// A movement module whose bodies are left to the physics: it has no behaviour of its own yet, and nothing creates it.
class PhysicalMovementModuleData final : public BaseMovementData {
public:
    static void Describe(Fields<PhysicalMovementModuleData>& fields) { fields.Base<BaseMovementData>(); }

    void Start(const InitArgs&) override {}
};

/// Placed as this kind, a module still is a `MovementModuleData`, and behaves as one.
struct PhysicalMovementModule final : BaseMovementModule<MovementModuleData> {
    using PhysicalData = PhysicalMovementModuleData;
};

}  // namespace Korvel::Core::Components
