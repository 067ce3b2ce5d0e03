#pragma once

#include <vector>

#include "animation/division_clock.h"
#include "engine/animator/state_id.h"
#include "engine/core/ref.h"

namespace Korvel {
class Animator;
}

namespace Korvel::Animation {

/// What `AnimationSpliter` does, directly on an animator state and with a speed factor. With no state it only keeps
/// time, and needs no animator.
struct AnimatorSplitter {
    struct Division {
        static void Describe(Fields<Division>& fields);

        float duration = 0;           ///< Seconds at speed 1.
        float animationProgress = 0;  ///< The fraction of the clip reached at its end.
    };

    struct Updater : DivisionClock {
        float GetLastStatesDuration(const AnimatorSplitter& splitter) const;

        float animationDuration = 0;
        float speed = 0;
    };

    static void Describe(Fields<AnimatorSplitter>& fields);

    bool HasAnimation() const { return bool(animation); }
    void Start(const Ref<Animator>& animator, Updater& updater, float attackSpeed) const;
    /// False once the last division is over.
    bool Update(const Ref<Animator>& animator, Updater& updater, bool& indexChanged) const;
    void ApplySpeed(Updater& updater, Animator& animator, const Division& division) const;
    /// Before the speed factor.
    float TotalTime() const { return SumOfDurations(divisions); }

    StateId animation;
    StateId animationSpeed;  ///< The state's speed parameter.
    int layer = 0;
    std::vector<Division> divisions;
};

}  // namespace Korvel::Animation
