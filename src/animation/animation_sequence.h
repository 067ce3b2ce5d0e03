#pragma once

#include <vector>

#include "animation/a_animation.h"

namespace Korvel {
class Animator;
}

namespace Korvel::Animation {

/// Plays a list of animations on one track. Progress is the caller's, so one sequence serves many objects.
struct AnimationSequence {
    enum class OperationMode {
        LoopLast,
        PlayStraight,
        WeightedLoop,  ///< Starts with any one, then picks by weight for ever.
        WeightedOnce,  ///< Plays any one.
    };

    struct WeightedAnimation {
        static void Describe(Fields<WeightedAnimation>& fields);

        int animation = 0;
        float weight = 0;
        float cumulativeWeight = 0;
    };

    template <class Player>
    struct Progress {
        Ref<Player> animation;
        int track = 0;
        int currentIndex = 0;
        bool isPlaying = false;
    };
    using Updater = Progress<AAnimation>;
    using AnimatorUpdater = Progress<Animator>;

    static void Describe(Fields<AnimationSequence>& fields);

    void Start(int track, AAnimation& animation, Updater& updater) const;
    /// True once the sequence has finished.
    bool Update(Updater& updater) const;
    /// False when there is no next animation.
    bool ChooseNextIndex(Updater& updater) const;
    void Stop(Updater& updater) const;

    OperationMode operationMode = OperationMode::LoopLast;
    std::vector<WeightedAnimation> animations;

private:
    bool ChooseByWeight(Updater& updater) const;
    void PlayCurrent(const Updater& updater) const;
};

}  // namespace Korvel::Animation
