/*
 * Carries runners over a jump whose height comes from a curve. Entering the trigger adds the ramp
 * as a modifier and starts that runner's progress at 0; Modify then advances it each frame,
 * switches gravity off and sets the height, until the curve's length is used up. Progress is kept
 * per runner, so several can jump at once.
 */
#include "game/runner/props/runner_ramp.h"

#include "engine/animator/animator.h"
#include "engine/core/fields/text_node.h"
#include "game/runner/runner_controller.h"

namespace Korvel::Runner {
namespace {

/// Seconds for which the ground lets go of the runner.
constexpr float TakeOffTime = 0.15f;

}  // namespace

void RunnerRamp::Range::Describe(Fields<Range>& fields) {
    fields.Add("min", &Range::min).Add("max", &Range::max).ReadWith([](Range& range, const TextNode& text) {
        text.ReadTuple(range);
    });
}

void RunnerRamp::Configuration::Describe(Fields<Configuration>& fields) {
    fields.Add("heightByDistance", &Configuration::heightByDistance)
        .Add("curveDistanceMultiplayer", &Configuration::curveDistanceMultiplayer)
        .Add("curveHeightMultiplayer", &Configuration::curveHeightMultiplayer)
        .Add("accurateForSpeeds", &Configuration::accurateForSpeeds);
}

float RunnerRamp::Configuration::TotalDistance() {
    heightByDistance.EnsureInit();
    return heightByDistance.TotalTime() * curveDistanceMultiplayer;
}

float RunnerRamp::Configuration::EvaluateHeight(float distance) {
    heightByDistance.EnsureInit();
    // With multipliers 10 and 4, a distance of 5 reads the curve at 0.5, and a value of 0.25 there
    // gives a height of 1.
    return heightByDistance.Evaluate(distance / curveDistanceMultiplayer) * curveHeightMultiplayer;
}

void RunnerRamp::Describe(Fields<RunnerRamp>& fields) {
    fields.Add("configuration", &RunnerRamp::configuration)
        .Add("trigger", &RunnerRamp::trigger)
        .Add("animator", &RunnerRamp::animator)
        .Add("jumpAnimation", &RunnerRamp::jumpAnimation);
}

void RunnerRamp::TriggerBegan(TriggerCallbacks&, Collider& other) {
    const auto runner = RunnerController::TryGet(other);
    // A runner still on this ramp's jump is refused here, so touching the trigger again doesn't
    // restart its progress.
    if (!runner || !runner->AddModifier(Retain(*this))) return;
    runner->DisableGround(TakeOffTime);
    _jumpProgresses[runner] = {};
}

bool RunnerRamp::Modify(float, MoveData& data, Pose& pose, RunnerController& controller) {
    // The runner's modifier list keeps this object alive after it is destroyed, so it has to end
    // itself.
    if (IsDestroyed()) return false;
    float& distance = _jumpProgresses[controller].lastDistance;
    distance += CalculateStep(controller.Velocity());
    if (distance > configuration.TotalDistance()) {
        _jumpProgresses.erase(controller);
        return false;
    }
    // With gravity on, the move module would replace the height set below.
    data.gravityMode = GravityMode::None;
    pose.position.y = GetTransform().Position().y + configuration.EvaluateHeight(distance);
    return true;
}

float RunnerRamp::CalculateStep(Vector3 velocity) const {
    const float deltaTime = Time::Delta();
    if (deltaTime == 0) return 0;
    const float forward = Vector3::Dot(velocity, GetTransform().Forward());
    // At speed 5 and 0.02 s, 5 / 0.02 = 250 is clamped to 12, a step of 0.24. A runner at rest or
    // going backward still advances at the minimum, so its jump ends too.
    return deltaTime * configuration.accurateForSpeeds.Clamp(forward / deltaTime);
}

void RunnerRamp::OnCreate() {
    // The trigger may sit on another object, so a relay there passes its contacts on to the ramp.
    trigger->GetSceneObject().AddComponent<TriggerCallbacks>().listener = this;
}

}  // namespace Korvel::Runner
