/*
 * Connects animator states to AI components: entering a state finds the AI and resolves its
 * references, and updates then use them. The action state feeds a check's result back to the
 * animator as a bool, while the move state turns a target's position into navigation requests.
 * Overrides of OnStateEnter call the base first, since the references are resolved there.
 */
#include "kits/ai/ai_states.h"

#include "engine/animator/animator.h"

namespace Korvel::AI {

void BaseAIState::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    // Entering again for the same object keeps the references already resolved; an animator on
    // another object makes the state look everything up anew.
    if (ai && &ai->GetSceneObject() == &animator.GetSceneObject()) return;
    ai = animator.GetComponent<StateAI>();
    if (ai) InitializeComponents(*ai);
}

void AIActionState::Describe(Fields<AIActionState>& fields) {
    fields.Add("action", &AIActionState::action)
        .Add("actionIndex", &AIActionState::actionIndex)
        .Add("conditionParameter", &AIActionState::conditionParameter)
        .Add("isReversed", &AIActionState::isReversed);
}

void AIActionState::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {
    BaseAIState::OnStateEnter(animator, state, layer);
    if (action.component) action.component->StartAction(actionIndex);
}

void AIActionState::OnStateUpdate(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (!action.component) return;
    const bool holds = action.component->CheckAction(actionIndex);
    animator.SetBool(conditionParameter, isReversed ? !holds : holds);
}

void MoveAIState::Describe(Fields<MoveAIState>& fields) {
    fields.Add("target", &MoveAIState::target)
        .Add("navigationCharacter", &MoveAIState::navigationCharacter)
        .Add("rePathRadius", &MoveAIState::rePathRadius)
        .Add("followDistance", &MoveAIState::followDistance);
}

void MoveAIState::InitializeComponents(StateAI& stateAI) {
    target.Init(stateAI);
    navigationCharacter.Init(stateAI);
}

void MoveAIState::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {
    BaseAIState::OnStateEnter(animator, state, layer);
    // Measuring starts from the AI's own position, so a first goal within rePathRadius of it
    // starts no navigation.
    if (ai) _lastPosition = ai->GetTransform().Position();
}

/// The goal stops `followDistance` short of the target, or is where the character stands when it is that close.
void MoveAIState::OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (!target.component || !navigationCharacter.component) return;
    Navigation::AMoveModule& module = *navigationCharacter.component->moveModule;
    const Vector3 goal = target.component->WorldTarget();
    const Vector3 position = navigationCharacter.component->GetTransform().Position();
    const Vector3 away = position - goal;
    // With followDistance 0.5, a target 2 units away gives a point 1.5 units ahead, on the line to
    // it; at 0.3 units the character's own position is used.
    const Vector3 point =
        away.SqrMagnitude() < followDistance * followDistance ? position : goal + away.Normalized() * followDistance;
    // _lastPosition is the last point requested, not where the character is, so small shifts add
    // up: with a radius of 0.3, a shift of 0.2 is ignored, but a second one the same way makes 0.4
    // and navigates again.
    if ((point - _lastPosition).SqrMagnitude() > rePathRadius * rePathRadius) {
        _lastPosition = point;
        module.Navigate(point);
    } else {
        module.Input = {};
    }
}

void MoveAIState::OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (navigationCharacter.component) navigationCharacter.component->moveModule->StopNavigating();
}

void NavigateAIState::Describe(Fields<NavigateAIState>& fields) {
    fields.Add("target", &NavigateAIState::target);
}

}  // namespace Korvel::AI
