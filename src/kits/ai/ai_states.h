#pragma once

#include "engine/animator/state_behaviour.h"
#include "kits/ai/state_ai.h"
#include "kits/navigation/base_navigation_character.h"

namespace Korvel::AI {

/// An animator state's code that serves the `StateAI` of the animator's object. It finds that AI, and lets the state
/// resolve its component references, on the first entry for each animator.
class BaseAIState : public StateBehaviour, public Animation::IAnimatorControllerOwner {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    virtual void InitializeComponents(StateAI& /*ai*/) {}

    Ref<AnimatorController> GetAnimatorController() const override { return {}; }

    Ref<StateAI> ai;
};

/// Starts an action on entry, then keeps a bool parameter set to whether the action's check holds.
class AIActionState final : public BaseAIState {
public:
    static void Describe(Fields<AIActionState>& fields);

    void InitializeComponents(StateAI& stateAI) override { action.Init(stateAI); }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;

    AIComponentReference<IAIActionSource> action;
    int actionIndex = 0;
    StateId conditionParameter;  ///< A bool parameter.
    bool isReversed = false;     ///< Sets the parameter to the check's opposite.
};

/// Follows a target through the navigation character, stopping short of it, and plans again only once the goal has
/// moved far enough.
class MoveAIState final : public BaseAIState {
public:
    /// Authored with the state; no operation uses it.
    enum class ChooseMethod { Nearest = 0, Farthest = 1, Random = 2 };

    static void Describe(Fields<MoveAIState>& fields);

    void InitializeComponents(StateAI& stateAI) override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

    AIComponentReference<IAITarget> target;
    AIComponentReference<Navigation::BaseNavigationCharacter> navigationCharacter;
    float rePathRadius = 0.3f;
    float followDistance = 0.5f;

private:
    Vector3 _lastPosition;
};

/// Resolves a target transform for the state; it does nothing more.
class NavigateAIState final : public BaseAIState {
public:
    static void Describe(Fields<NavigateAIState>& fields);

    void InitializeComponents(StateAI& stateAI) override { target.Init(stateAI); }

    AIComponentReference<Transform> target;
};

}  // namespace Korvel::AI
