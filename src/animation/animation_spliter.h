#pragma once

#include <vector>

#include "animation/a_animation.h"
#include "animation/division_clock.h"

namespace Korvel::Animation {

/// Cuts one animation into divisions (wind-up, hit, recovery) and re-times it so that each lasts as authored, which
/// lets game events fall exactly on their boundaries. Progress is the caller's, so one splitter serves many objects.
struct AnimationSpliter {
    struct Division {
        static void Describe(Fields<Division>& fields);

        float duration = 0;          ///< Seconds.
        float aimationProgress = 0;  ///< The fraction of the clip reached at its end.
    };

    struct Updater : DivisionClock {
        float GetLastStatesDuration(const AnimationSpliter& splitter) const;

        AnimationStateSafe state;
        float animDuration = 0;
    };

    static void Describe(Fields<AnimationSpliter>& fields);

    /// `startState` is the whole seconds of the clip that count as played.
    void Start(int track, AAnimation& player, Updater& updater, int startState = 0) const;
    /// False once the last division is over.
    bool Update(AAnimation& player, Updater& updater, bool& indexChanged) const;
    void ApplyState(Updater& updater, const Division& division) const;
    float TotalTime() const { return SumOfDurations(divisions); }

    int animation = 0;
    std::vector<Division> divisions;
};

}  // namespace Korvel::Animation
