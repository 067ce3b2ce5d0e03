/*
 * Plays numbered animator states, holding back one that comes before the animator is ready. The
 * component is enabled while a state waits, and `OnFrame` disables it once there is nothing to
 * wait for.
 */
#include "frame/menus/ui_states.h"

#include "engine/animator/animator.h"

namespace Korvel::UI {

void UIStates::Describe(Fields<UIStates>& fields) {
    fields.Add("animator", &UIStates::animator)
        .Add("states", &UIStates::states)
        .Add("stateTransitionTime", &UIStates::stateTransitionTime);
}

void UIStates::SetState(int stateIndex, float overrideTransitionTime) {
    // Recorded before any check, so `CurrentState` returns the number asked for even when nothing
    // is played.
    _currentState = stateIndex;
    if (!animator) return;
    _isPending = !animator->IsInitialized();
    if (_isPending) return SetEnabled(true);
    if (!HasState(stateIndex)) return;
    if (overrideTransitionTime <= 0) {
        animator->Play(states[stateIndex], 0, 0.0f);
    } else {
        animator->CrossFade(states[stateIndex], overrideTransitionTime);
    }
}

bool UIStates::HasState(int stateIndex) const {
    return stateIndex >= 0 && stateIndex < std::ssize(states);
}

void UIStates::OnFrame() {
    if (_isPending && animator && HasState(_currentState)) {
        if (!animator->IsInitialized()) return;
        // Goes through `SetState` again, which now clears `_isPending`; a time of 0 makes it jump
        // instead of fade.
        SetState(_currentState, 0);
    }
    SetEnabled(false);
}

}  // namespace Korvel::UI
