/*
 * Tests an item that plays a start clip, then a loop clip until it is stopped, then an end clip.
 * Each clip puts the item at an x of its own, so the position tells which one shows. Runs follow
 * the world's clock, or an `ActionManager` that the test moves by hand.
 */
#include "animation/animation_reusable.h"

#include "animation/animation_extensions.h"
#include "animation/register_types.h"
#include "engine/animator/clip_player.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

class AnimationReusableTest : public Testing::WorldTest {
protected:
    AnimationReusableTest() : WorldTest(RegisterAnimationTypes) {}

    float X() const { return item->GetTransform().LocalPosition().x; }
    // The scheduler moves first and the world steps after it, so the x returned belongs to the new
    // time.
    float XAfterTick(float seconds) {
        actions.Update(seconds);
        Step();
        return X();
    }

    ActionManager actions;
    // The start clip goes from 0 to 4 in one second, the loop holds 10 and the end holds 20.
    const Ref<AnimationReusable> item = Spawn<AnimationReusable>(R"({"ClipPlayer": {}, "AnimationReusable": {
        "animation": ".",
        "startClip": {"tracks": {"position.x": ["linear", [0, 0], [1, 4]]}},
        "loopClip": {"loop": true, "tracks": {"position.x": 10}},
        "endClip": {"tracks": {"position.x": 20}}}})");
};

TEST_F(AnimationReusableTest, StartsLoopsAndEnds) {
    item->Play();
    RunFor(5);
    EXPECT_EQ(X(), 10);
    item->Stop();
    // The end clip holds one value but still takes time: the item is active 0.5 s after `Stop`,
    // and no longer at 1.1 s.
    RunFor(0.5f);
    EXPECT_EQ(X(), 20);
    EXPECT_TRUE(item->IsActive());
    RunFor(0.6f);
    EXPECT_FALSE(item->IsActive());
}

TEST_F(AnimationReusableTest, ARunCutShortByHidingShowsItsEndWhenShownAgain) {
    // With neither a loop nor an end clip, this one's last pose is its start clip's, at 4.
    const Ref<AnimationReusable> once = Spawn<AnimationReusable>(R"({"ClipPlayer": {}, "AnimationReusable": {
        "animation": ".", "startClip": {"tracks": {"position.x": ["linear", [0, 0], [1, 4]]}}}})");
    const auto hideAndShow = [&](AnimationReusable& reusable) {
        reusable.GetSceneObject().SetActive(false);
        Step();
        reusable.GetSceneObject().SetActive(true);
        Step();
    };
    const auto xOf = [](const AnimationReusable& reusable) { return reusable.GetTransform().LocalPosition().x; };

    // Both are hidden half-way through the start clip, near x = 2, so the 20 and 4 expected below
    // can only come from finishing the run.
    for (AnimationReusable* reusable : {item.Get(), once.Get()}) {
        reusable->Play();
        RunFor(0.5f);
    }
    hideAndShow(*item);
    hideAndShow(*once);
    EXPECT_EQ(X(), 20) << "in its end clip's last pose";
    EXPECT_EQ(xOf(*once), 4) << "in its start clip's last pose";
    EXPECT_FALSE(once->IsActive());

    once->Play();
    RunFor(0.25f);
    once->StopImmediately();
    const float stoppedAt = xOf(*once);
    hideAndShow(*once);
    EXPECT_EQ(xOf(*once), stoppedAt) << "a run stopped at once stays where it was stopped";
}

TEST_F(AnimationReusableTest, FollowsASchedulerAndLoopsOnlyAfterACompleteStart) {
    item->actionManager = actions;
    item->Play();
    // These two seconds of world time must not count: a tick of 0.25 s then gives x = 1, a quarter
    // of the way to 4.
    RunFor(2);
    EXPECT_EQ(XAfterTick(0.25f), 1);
    item->StopImmediately();
    EXPECT_FALSE(item->IsActive());
    EXPECT_EQ(XAfterTick(0.25f), 1);

    item->Play();
    // One tick as long as the start clip completes it and already shows the loop.
    EXPECT_EQ(XAfterTick(1), 10);
    EXPECT_TRUE(item->IsActive());
    item->Stop();
    EXPECT_EQ(XAfterTick(0.5f), 20);
    EXPECT_TRUE(item->IsActive());
    XAfterTick(0.5f);
    EXPECT_FALSE(item->IsActive());
}

TEST_F(AnimationReusableTest, AClipPlayedByStateFollowsTheSchedulersClock) {
    ClipPlayer& player = *item->animation;
    player.AddClip(*item->startClip);
    // A state that the player lacks gives an action that is finished from the start, so nobody
    // waits for it.
    EXPECT_TRUE(Animation::AnimationExtensions::PlayState(player, "missing", actions).IsFinished());

    const ActionManager::Action action =
        Animation::AnimationExtensions::PlayState(player, item->startClip->Name(), actions);
    RunFor(1);
    EXPECT_EQ(X(), 0) << "frozen until the scheduler moves it";
    // Half of the one-second clip, so 2 of 4; the second half finishes the action.
    EXPECT_EQ(XAfterTick(0.5f), 2);
    EXPECT_FALSE(action.IsFinished());
    XAfterTick(0.5f);
    EXPECT_TRUE(action.IsFinished());
}

}  // namespace
}  // namespace Korvel
