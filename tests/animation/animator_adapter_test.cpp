/*
 * Tests how the adapter's tracks, queues, fades and speeds drive an animator. Most tests play
 * through the adapter, let time pass and compare its current state with what the animator reports.
 * Others check that states and queue entries go back for reuse, and that an object out of view
 * isn't posed.
 */
#include "animation/animation_extensions.h"
#include "animation/animation_test.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Korvel::Animation {
namespace {

using AnimatorAdapterTest = AnimationTest;

TEST_F(AnimatorAdapterTest, PlayingReplacesOnlyItsOwnTrackAndRecyclesTheOldState) {
    const AnimationStateSafe walk(adapter->PlayAnimation(Walk, true));
    const AnimationStateSafe wave(adapter->PlayAnimation(1, Wave, true, 0));
    EXPECT_EQ(adapter->PlayIfNotPlaying(Walk, true), walk.state);

    adapter->PlayAnimation(Hit, false);
    // The second walk gets the first one's recycled state, so the pointers are equal. The safe
    // handle still tells the two runs apart: the one it was made for is no longer playing.
    EXPECT_EQ(adapter->PlayAnimation(Walk, true), walk.state);
    EXPECT_FALSE(walk.IsPlaying(*adapter));
    EXPECT_TRUE(wave.IsPlaying(*adapter));
    EXPECT_EQ(Testing::CountAllocations([&] { adapter->PlayAnimation(Hit, false); }), 0);

    adapter->StopAnimation(1);
    EXPECT_EQ(Playing(1), -1);
    EXPECT_EQ(animator->LayerWeight(1), 0);
}

TEST_F(AnimatorAdapterTest, QueuedAnimationsStartWhenTheAnimatorLeavesTheState) {
    EXPECT_FALSE(adapter->PlayOrdered(-1, -1, true));
    adapter->PlayOrdered(Hit, Swing, false);
    // A queued state's speed waits with it: the animator stays at 1 now and has 2 once the walk
    // plays.
    adapter->QueueAnimation(0, Walk, true)->SetSpeed(2);
    EXPECT_EQ(animator->speed, 1);

    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        // Samples fall at 0.45, 0.9, 1.35 and 1.8 s. The hit lasts 0.5 s, so only the first sees
        // it, and the swing gives way to the walk before the last.
        RunFor(0.45f);
        seen.push_back(Playing());
    }
    EXPECT_THAT(seen, testing::ElementsAre(Hit, Swing, Swing, Walk));
    EXPECT_EQ(animator->speed, 2);
}

TEST_F(AnimatorAdapterTest, ACrossFadedStateLivesAndItsTimeFollowsTheAnimator) {
    const Ref<AnimationState> walk = adapter->PlayAnimation(Walk, true, 0.5f);
    Step(11, 0.25f);
    EXPECT_EQ(Playing(), Walk);
    // More than the clip's two seconds, so a loop doesn't wrap the state's time.
    EXPECT_EQ(walk->Time(), 2.5f);

    // The pose follows at once, without a step: 1 s is half of the clip, so x is 4 of 8. Playing
    // two seconds in 0.5 then takes a speed of 4.
    walk->SetTime(1);
    EXPECT_EQ(adapter->GetTransform().LocalPosition().x, 4);
    walk->SetPlayDuration(0.5f);
    EXPECT_EQ(animator->speed, 4);
}

TEST_F(AnimatorAdapterTest, BadRequestsAndDestructionLeakNoEntries) {
    EXPECT_THROW(adapter->PlayAnimation(9, false), std::out_of_range);
    EXPECT_THROW(adapter->PlayAnimation(-1, Walk, false, 0), std::out_of_range);
    EXPECT_EQ(adapter->PlayAnimation(Blank, false)->Duration(), 0);
    Step();
    EXPECT_EQ(Playing(), -1);

    // Destroyed with an animation still queued, the adapter must hand its entries back to the
    // pool.
    adapter->PlayOrdered(Hit, Walk, true);
    Destroy(adapter->GetSceneObject());
    Step();
    EXPECT_TRUE(World::Get<AnimatorAdapter::EntryPool>().ActiveList().empty());
}

TEST_F(AnimatorAdapterTest, OutOfViewALoopKeepsTimeButIsNotPosed) {
    Transform& camera = SceneObject::Create("camera").AddComponent<Camera>().GetTransform();
    const auto coin = Spawn<AnimatorAdapter>(R"({"position": [0, 0, -10], "AnimatorAdapter": {"animator": "."},
        "MeshRenderer": {"mesh": {"box": 1}},
        "Animator": {"controller": {"states": {"grow": {"loop": true, "tracks": {"scale": ["linear", [0, 1], [8, 9]]}}}}}})");
    std::vector<bool> notices;
    coin->VisibilityChanged += Unbound([&](bool visible) { notices.push_back(visible); });
    Step(16, 0.125f);
    // The scale is 1 plus the seconds played. Of these 2 s out of view only the first step was
    // posed, but 2 s in view then give 5, not 3, so the hidden time counted.
    EXPECT_EQ(coin->GetTransform().LocalScale().x, 1.125f);

    camera.SetEulerAngles({0, 180, 0});
    Step(16, 0.125f);
    EXPECT_EQ(coin->GetTransform().LocalScale().x, 5);
    // Losing its renderer ends the coin's visibility, which sends the closing false.
    DestroyImmediately(coin->GetComponent<Renderer>());
    EXPECT_THAT(notices, testing::ElementsAre(true, false));
}

TEST_F(AnimatorAdapterTest, ASpeedKeyScalesOnlyItsStateAndAFadeShowsItsDestination) {
    // The swing has a speed key, so its speed goes to "pace" and the animator's own stays at 1.
    adapter->PlayAnimation(Swing, false)->SetSpeed(3);
    EXPECT_EQ(animator->GetFloat(StateId("pace")), 3);
    EXPECT_EQ(animator->speed, 1);

    adapter->PlayAnimation(Walk, true);
    adapter->PlayAnimation(Hit, false, 0.5f);
    // During a fade the animator still names the old state as current, while the helper names the
    // one being faded to.
    EXPECT_EQ(AnimationExtensions::GetActiveStateInfo(*animator, 0).id, StateId("hit"));
    EXPECT_EQ(animator->CurrentState(0).id, StateId("walk"));
    RunFor(0.3f);
    EXPECT_EQ(AnimationExtensions::GetActiveStateInfo(*animator, 0).id, StateId("hit"));
    EXPECT_FALSE(animator->IsInTransition(0));
}

}  // namespace
}  // namespace Korvel::Animation
