/*
 * Switches an AI's animator brain on and off, and also defines a settable aim point and a detector
 * that picks out rigid bodies. `SetEnabled` steers the animator first and then tells the listed
 * components, so they hear of a change once the animator has made it. `TargetAIComponent` keeps
 * one position, whose meaning depends on whether a transform is set beside it.
 */
#include "kits/ai/state_ai.h"

#include "engine/animator/animator.h"
#include "engine/physics3d/rigid_body.h"
#include "kits/ai/ai_object_detector.h"

namespace Korvel::AI {

void StateAI::Describe(Fields<StateAI>& fields) {
    fields.Add("componentVariables", &StateAI::componentVariables)
        .Add("floatVariables", &StateAI::floatVariables)
        .Add("animator", &StateAI::animator)
        .Add("layer", &StateAI::layer)
        .Add("dummyState", &StateAI::dummyState)
        .Add("entryState", &StateAI::entryState);
}

void StateAI::SetEnabled(bool enabled) {
    // The flag starts out false, so switching off a new AI does nothing, and a repeated call
    // doesn't restart the entry state.
    if (enabled == _enabled) return;
    _enabled = enabled;
    if (animator) {
        if (enabled) {
            animator->Play(entryState);
        } else {
            animator->Play(dummyState);
            // The zero-length step brings the dummy state into force before the animator is
            // disabled below.
            animator->Advance(0);
        }
        animator->SetEnabled(enabled);
        animator->keepStateOnDisable = false;
    }
    for (const Ref<Component>& variable : componentVariables) {
        if (const auto component = variable.As<IAIComponent>()) component->OnAIEnable(enabled);
    }
}

/// The brain thinks in step with physics, where the detectors and attacks that feed it run.
void StateAI::OnCreate() {
    if (animator) animator->clock = AnimationClock::Physics;
}

void TargetAIComponent::Describe(Fields<TargetAIComponent>& fields) {
    fields.Add("_target", &TargetAIComponent::_target).Add("_targetPos", &TargetAIComponent::_targetPos);
}

Vector3 TargetAIComponent::WorldTarget() const {
    return _target ? _target->TransformPoint(_targetPos) : _targetPos;
}

void TargetAIComponent::SetTarget(Ref<Transform> target, Vector3 relativePos) {
    _target = std::move(target);
    _targetPos = relativePos;
}

void TargetAIComponent::SetTarget(Vector3 worldPos) {
    // With no transform left, `WorldTarget` returns the point as it is, in world space.
    _target = {};
    _targetPos = worldPos;
}

void TargetAIComponent::OnCreate() {
    if (!_target) _target = GetTransform();
}

// Turns down a collider without a body; those with one all rank equally, at 0.
bool AIRigidbodyDetector::TryGetObject(Collider& collider, Ref<RigidBody>& body, int& priority) {
    priority = 0;
    body = collider.Body();
    return bool(body);
}

}  // namespace Korvel::AI
