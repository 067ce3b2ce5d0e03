#pragma once

#include <vector>

#include "engine/physics3d/contact_handlers.h"
#include "engine/scene/behaviour.h"
#include "foundation/scheduling/routine_manager.h"

namespace Korvel::StateMachineAI {

/// Checks by log when the 3D physics reports triggers: spheres that pass through one another, one that is shown and
/// hidden inside another, and one that is made and destroyed inside another. The three tests run one after the other,
/// on physics time.
class TriggerReporter final : public Behaviour {
public:
    /// Notes the trigger contacts of its body.
    class TriggerSniffer final : public Behaviour, public ITriggerHandler {
    public:
        void OnTriggerBegan(Collider& other) override;
        void OnTriggerEnded(Collider& other) override;

        bool entered = false;
        bool exited = false;
    };

    /// Seconds between the end of one test and the start of the next.
    static constexpr float Pause = 0.5f;

    /// How many of the three tests have finished.
    int FinishedTests() const { return _finishedTests; }

protected:
    void OnPhysicsStep() override;

private:
    void StartNext();
    void TestEnterAndExit();
    void TestEnableAndDisable();
    void TestSpawnAndDestroy();
    void FinishTest();

    /// A kinematic sphere as a child named "rb".
    TriggerSniffer& MakeBody(Vector3 localPosition, float radius, bool trigger, bool active = true);
    /// After `seconds` of physics time.
    void Then(float seconds, Callback<void()> step);

    RoutineManager _routineManager;
    std::vector<Ref<TriggerSniffer>> _bodies;  ///< Those of the running test.
    float _nextStart = 0;
    bool _running = false;
    int _finishedTests = 0;
};

}  // namespace Korvel::StateMachineAI
