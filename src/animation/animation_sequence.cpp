/*
 * Steps a caller's `Updater` through a list of animations. `Start` fills it in and plays the first
 * entry; `Update`, called repeatedly afterwards, polls the player and, once the current animation
 * no longer plays, lets the operation mode choose the next. Entries are played without looping,
 * because their end is what moves the sequence on.
 */
#include "animation/animation_sequence.h"

#include "engine/core/fields/text_node.h"
#include "engine/core/random.h"

namespace Korvel::Animation {

void AnimationSequence::WeightedAnimation::Describe(Fields<WeightedAnimation>& fields) {
    fields.Add("animation", &WeightedAnimation::animation)
        .Add("weight", &WeightedAnimation::weight)
        .ReadWith([](WeightedAnimation& entry, const TextNode& text) { text.ReadTuple(entry); });
}

void AnimationSequence::Describe(Fields<AnimationSequence>& fields) {
    fields.Add("operationMode", &AnimationSequence::operationMode).Add("animations", &AnimationSequence::animations);
}

void AnimationSequence::Start(int track, AAnimation& animation, Updater& updater) const {
    const bool random = operationMode == OperationMode::WeightedLoop || operationMode == OperationMode::WeightedOnce;
    // The weights play no part in this first pick, even in the weighted modes.
    updater = {animation, track, random ? Random::Range(0, static_cast<int>(animations.size())) : 0, true};
    if (!animations.empty()) PlayCurrent(updater);
}

bool AnimationSequence::Update(Updater& updater) const {
    // An empty list counts as finished, which also keeps the lookup below from throwing.
    if (!updater.isPlaying || animations.empty()) return true;
    if (updater.animation->IsPlaying(updater.track, animations.at(updater.currentIndex).animation)) return false;
    if (!ChooseNextIndex(updater)) return true;
    PlayCurrent(updater);
    return false;
}

bool AnimationSequence::ChooseNextIndex(Updater& updater) const {
    const int count = static_cast<int>(animations.size());
    switch (operationMode) {
        // Three entries play as 0, 1, 2, 2, 2: the last is started anew each time it ends, so this
        // mode never finishes by itself.
        case OperationMode::LoopLast: updater.currentIndex = std::min(updater.currentIndex + 1, count - 1); return true;
        case OperationMode::WeightedLoop: return ChooseByWeight(updater);
        case OperationMode::PlayStraight:
            if (++updater.currentIndex < count) return true;
            break;
        case OperationMode::WeightedOnce: break;
    }
    // `PlayStraight` arrives here with the index one past the end; the cleared flag makes `Update`
    // return before using it.
    updater.isPlaying = false;
    return false;
}

void AnimationSequence::Stop(Updater& updater) const {
    updater.isPlaying = false;
    updater.animation->StopAnimation(updater.track);
}

bool AnimationSequence::ChooseByWeight(Updater& updater) const {
    float total = 0;
    for (const WeightedAnimation& entry : animations) total += entry.weight;
    const float draw = Random::Range(0.0f, total);

    float sum = 0;
    // The running sum turns weights into adjoining ranges. Weights 1, 3 and 2 give sums 1, 4 and
    // 6, so a draw of 2.5 picks the second entry.
    const auto chosen =
        std::ranges::find_if(animations, [&](const auto& entry) { return (sum += entry.weight) >= draw; });
    if (chosen == animations.end()) return false;
    updater.currentIndex = static_cast<int>(chosen - animations.begin());
    return true;
}

void AnimationSequence::PlayCurrent(const Updater& updater) const {
    updater.animation->SetAnimation(updater.track, animations.at(updater.currentIndex).animation, false, 0);
}

}  // namespace Korvel::Animation
