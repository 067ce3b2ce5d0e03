#pragma once

#include <vector>

#include "engine/animator/state_id.h"
#include "engine/scene/behaviour.h"

namespace Korvel {
class Animator;
}

namespace Korvel::UI {

/// Switches an animator between numbered states. Until it is told otherwise, it starts in state 0.
class UIStates : public Behaviour {
public:
    static void Describe(Fields<UIStates>& fields);

    /// While the animator isn't ready, the state waits for it, and is then played without a fade. An index outside
    /// `states`, such as -1, plays nothing and leaves the animator as it is.
    void SetState(int stateIndex) { SetState(stateIndex, stateTransitionTime); }
    void SetState(int stateIndex, float overrideTransitionTime);
    int CurrentState() const { return _currentState; }

    Ref<Animator> animator;
    std::vector<StateId> states;
    float stateTransitionTime = 0;  ///< As a fraction of the new state's length.

protected:
    void OnFrame() override;

private:
    bool HasState(int stateIndex) const;

    int _currentState = 0;
    bool _isPending = true;
};

}  // namespace Korvel::UI
