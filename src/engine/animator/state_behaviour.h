#pragma once

#include "engine/animator/state_id.h"
#include "engine/core/object.h"

namespace Korvel {

class Animator;

/// Where an animator layer stands in one state. With no such state, `id` is none and the rest is 0.
struct AnimatorStateInfo {
    StateId id;
    float length = 0;          ///< Seconds that one round takes at the state's authored speed.
    float speed = 0;           ///< The value of the state's speed parameter; 1 when it has none.
    float normalizedTime = 0;  ///< Rounds played; grows past 1, looping or not.
    bool loop = false;
};

/// Code attached to an animator state. Each animator works on its own copies of the authored ones.
///
/// A state is entered when the animator next advances after the switch to it began, right after the exit of the one
/// before. It is updated at least once before any of its transitions is tried.
class StateBehaviour : public Object {
public:
    static void Describe(Fields<StateBehaviour>&) {}

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace Korvel
