/*
 * Runs three trigger tests in turn, driven from the physics step, and logs which sniffers saw
 * contacts begin and end. A step first advances the routine manager, whose callbacks carry the
 * running test forward, and then starts the next test if none is running and the pause is over. A
 * test builds its spheres with MakeBody, chains its stages through Then or a routine, and must end
 * in FinishTest, which clears up and lets the next one start. The flags are only logged, not
 * compared with expected values.
 */
#include "devtools/harness/trigger_reporter.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigid_body.h"

namespace Korvel::StateMachineAI {
namespace {

std::string Flags(const TriggerReporter::TriggerSniffer& a, const TriggerReporter::TriggerSniffer& b, bool entered) {
    return entered ? fmt::format("{}, {}", a.entered, b.entered) : fmt::format("{}, {}", a.exited, b.exited);
}

}  // namespace

void TriggerReporter::TriggerSniffer::OnTriggerBegan(Collider& /*other*/) {
    Log::Info("enter");
    entered = true;
}

void TriggerReporter::TriggerSniffer::OnTriggerEnded(Collider& /*other*/) {
    Log::Info("exit");
    exited = true;
}

void TriggerReporter::OnPhysicsStep() {
    _routineManager.Update(Time::FixedDelta());
    // A test that finishes inside the update above sets `_nextStart` to now + 0.5, so the next one
    // can't start in the same step.
    if (!_running && _finishedTests < 3 && Time::FixedNow() > _nextStart) StartNext();
}

void TriggerReporter::StartNext() {
    _running = true;
    switch (_finishedTests) {
        case 0: return TestEnterAndExit();
        case 1: return TestEnableAndDisable();
        default: return TestSpawnAndDestroy();
    }
}

void TriggerReporter::TestEnterAndExit() {
    TriggerSniffer& still = MakeBody({}, 1, true);
    TriggerSniffer& moving = MakeBody({0, 0, 10}, 1, false);
    // The centre goes from z = 10 to z = -10, and two spheres of radius 1 overlap while their
    // centres are less than 2 apart: from progress 0.4 (z = 2) to 0.6 (z = -2). Both the enter and
    // the exit thus fall within one run.
    const auto move = [this, body = moving.GetComponent<RigidBody>()](float progress) {
        if (body) body->MovePosition(GetTransform().TransformPoint(Vector3::Lerp({0, 0, 10}, {0, 0, -10}, progress)));
    };
    const auto report = [this, a = Ref(still), b = Ref(moving)] {
        Log::Info("standart enter: {}", Flags(*a, *b, true));
        Log::Info("standart exit: {}", Flags(*a, *b, false));
        FinishTest();
    };
    _routineManager.DoRoutine(Bind(this, move), 1, Bind(this, report));
}

void TriggerReporter::TestEnableAndDisable() {
    TriggerSniffer& still = MakeBody({}, 2, true);
    TriggerSniffer& shown = MakeBody({0, 0, 1}, 2, false, false);
    const Ref a(still), b(shown);
    // Each wait lets physics steps pass, so that a change can be reported before the flags are
    // read. With radii of 2 and centres 1 apart, the spheres overlap as soon as the second is
    // active.
    Then(Pause, Bind(this, [this, a, b] {
             b->GetSceneObject().SetActive(true);
             Then(Pause, Bind(this, [this, a, b] {
                      Log::Info("activate inside collider: {}", Flags(*a, *b, true));
                      a->entered = b->entered = false;
                      b->GetSceneObject().SetActive(false);
                      Then(Pause, Bind(this, [this, a, b] {
                               Log::Info("deactivate inside collider: {}", Flags(*a, *b, false));
                               FinishTest();
                           }));
                  }));
         }));
}

void TriggerReporter::TestSpawnAndDestroy() {
    const Ref a(MakeBody({}, 2, true));
    Then(Pause, Bind(this, [this, a] {
             const Ref b(MakeBody({0, 0, 1}, 2, false));
             Then(Pause, Bind(this, [this, a, b] {
                      Log::Info("spawn inside collider: {}", Flags(*a, *b, true));
                      a->entered = b->entered = false;
                      Destroy(b->GetSceneObject());
                      // Captures only `a`: `b` was destroyed a stage earlier, so its flags can't
                      // be read any more.
                      Then(Pause, Bind(this, [this, a] {
                               Log::Info("destroy inside collider: {}", a->exited);
                               FinishTest();
                           }));
                  }));
         }));
}

void TriggerReporter::FinishTest() {
    // The exchange leaves the list empty for the next test. The check passes over a body that is
    // already gone, such as the sphere the third test destroys itself.
    for (const Ref<TriggerSniffer>& body : std::exchange(_bodies, {})) {
        if (body) Destroy(body->GetSceneObject());
    }
    _running = false;
    ++_finishedTests;
    _nextStart = Time::FixedNow() + Pause;
}

TriggerReporter::TriggerSniffer& TriggerReporter::MakeBody(Vector3 localPosition, float radius, bool trigger,
                                                           bool active) {
    SceneObject& object = SceneObject::Create("rb", GetTransform());
    object.GetTransform().SetLocalPosition(localPosition);
    object.SetActive(active);
    object.AddComponent<RigidBody>([](RigidBody& body) { body.SetKinematic(true); });
    object.AddComponent<SphereCollider>([&](SphereCollider& sphere) {
        sphere.SetRadius(radius);
        sphere.SetTrigger(trigger);
    });
    TriggerSniffer& sniffer = object.AddComponent<TriggerSniffer>();
    _bodies.emplace_back(sniffer);
    return sniffer;
}

void TriggerReporter::Then(float seconds, Callback<void()> step) {
    _routineManager.DoAction(Bind(this,
                                  [step = std::move(step)](bool completed) {
                                      // A step whose wait didn't complete is dropped, and the
                                      // later stages nested in it with it.
                                      if (completed) step();
                                  }),
                             seconds);
}

}  // namespace Korvel::StateMachineAI
