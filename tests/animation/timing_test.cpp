/*
 * Tests the helpers that retime or chain animations: two splitters, which change a clip's speed
 * from division to division, and a sequence, which picks the next animation when one ends. Each is
 * started with an updater that holds its progress and is then updated until it reports its end.
 * The speeds are read back from the parameter "pace".
 */
#include "animation/animation_sequence.h"
#include "animation/animation_spliter.h"
#include "animation/animation_test.h"
#include "animation/animator_splitter.h"

namespace Korvel::Animation {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

using SplitterTest = AnimationTest;

TEST_F(SplitterTest, EachDivisionRetimesTheClipAndAnInstantOneIsSkipped) {
    // Each pair holds the seconds to spend and the point of the clip to reach. So 0.5 in 0.2 s
    // needs a speed of 2.5, the 0.1 from there to 0.6 in 0.1 s needs 1, and the last 0.4 in 0.8 s
    // needs 0.5. The seconds add up to 1.1.
    const AnimationSpliter splitter{Swing, {{0.2f, 0.5f}, {0, 0.55f}, {0.1f, 0.6f}, {0.8f, 1}}};
    EXPECT_FLOAT_EQ(splitter.TotalTime(), 1.1f);

    AnimationSpliter::Updater updater;
    splitter.Start(0, *adapter, updater);
    std::vector<float> speeds{animator->GetFloat("pace")};
    for (bool changed = false; splitter.Update(*adapter, updater, changed); Step(1, 0.02f)) {
        if (changed) speeds.push_back(animator->GetFloat("pace"));
    }
    EXPECT_THAT(speeds, Pointwise(FloatNear(1e-4f), {2.5f, 2.5f, 1.0f, 0.5f}));
    EXPECT_NEAR(Time::FixedNow(), 1.12f, 0.07f);
}

TEST_F(SplitterTest, ARecycledStateIsLeftAlone) {
    const AnimationSpliter splitter{Swing, {{1, 0.5f}, {0.1f, 1}}};
    AnimationSpliter::Updater updater;
    splitter.Start(0, *adapter, updater);
    adapter->StopAnimation();
    const Ref<AnimationState> other = adapter->PlayAnimation(Walk, true);

    bool changed = false;
    // Moving on would normally set a new speed. The update still reports the change, but the state
    // that the splitter started is gone, and the walk must keep its speed of 1.
    updater.FinishCurrentState();
    EXPECT_TRUE(splitter.Update(*adapter, updater, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(other->Speed(), 1);
}

TEST_F(SplitterTest, AttackSpeedShortensTheDivisionsWithOrWithoutAnAnimation) {
    AnimatorSplitter splitter{"swing", "pace", 0, {{0.2f, 0.5f}, {0.1f, 0.6f}}};
    AnimatorSplitter::Updater updater;
    bool changed = false;
    // An attack speed of 2 halves the times: 0.5 in 0.1 s gives 5, then 0.1 in 0.05 s gives 2.
    splitter.Start(animator, updater, 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("pace"), 5);
    Step(6, 0.02f);
    EXPECT_TRUE(splitter.Update(animator, updater, changed));
    EXPECT_NEAR(animator->GetFloat("pace"), 2, 1e-4f);

    splitter.animation = {};
    splitter.Start(nullptr, updater, 2);
    // With no animator only the clock runs, and the halved divisions take 0.15 s, within the 0.25
    // allowed.
    EXPECT_TRUE(RunUntil([&] { return !splitter.Update(nullptr, updater, changed); }, 0.25f));
    EXPECT_TRUE(changed);
}

class SequenceTest : public AnimationTest {
protected:
    /// Cuts each animation short, and lists those that start.
    std::vector<int> Run(const AnimationSequence& sequence, std::size_t most) const {
        AnimationSequence::Updater updater;
        sequence.Start(0, *adapter, updater);
        std::vector<int> played;
        do {
            // The animation has just started, so this update must not report an end. Once it is
            // stopped, the update in the loop's condition starts the next one or ends the
            // sequence; `most` bounds the modes that go on for ever.
            EXPECT_FALSE(sequence.Update(updater));
            played.push_back(Playing());
            adapter->StopAnimation();
        } while (!sequence.Update(updater) && played.size() < most);
        return played;
    }
};

TEST_F(SequenceTest, Modes) {
    using enum AnimationSequence::OperationMode;
    EXPECT_THAT(Run({LoopLast, {{Hit}, {Swing}}}, 4), ElementsAre(Hit, Swing, Swing, Swing));
    EXPECT_THAT(Run({PlayStraight, {{Hit}, {Swing}}}, 4), ElementsAre(Hit, Swing));
    EXPECT_EQ(Run({WeightedOnce, {{Hit}, {Swing}}}, 4).size(), 1u);

    // The weights 1, 0 and 3 give the swing three picks in four, about 300 of 400. The tolerance
    // of 40 allows for chance.
    const std::vector<int> picks = Run({WeightedLoop, {{Walk, 1}, {Hit, 0}, {Swing, 3}}}, 400);
    EXPECT_EQ(std::count(picks.begin() + 1, picks.end(), Hit), 0);
    EXPECT_NEAR(std::ranges::count(picks, Swing), 300, 40);
}

}  // namespace
}  // namespace Korvel::Animation
