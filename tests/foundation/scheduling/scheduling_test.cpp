/*
 * Checks the two schedulers, which run callbacks over time, and the group that waits for
 * asynchronous operations. For the schedulers, time moves only by the amounts passed to Update, so
 * the numbers are exact and no frames are needed. Callbacks append to shared lists, which makes
 * their order part of each comparison. Much of the coverage concerns handles and slots: finished
 * work gives up its slot, and an old handle must not affect whatever takes it next.
 */
#include "foundation/scheduling/action_manager.h"
#include "foundation/scheduling/async_operation_group.h"
#include "foundation/scheduling/routine_manager.h"
#include "support/test_world.h"

namespace Korvel {
namespace {

using ::testing::ElementsAre;

class SchedulingTest : public Testing::WorldTest {
protected:
    // Keeps the pointer and not the characters, so the text must outlive the callback, as string
    // literals do.
    auto Note(const char* text) {
        return Unbound([this, text] { calls.emplace_back(text); });
    }
    // An action's end callback receives its data before the flag, while a routine's receives the
    // flag first, so each needs its own helper.
    auto NoteActionEnd() {
        return Unbound([this](const Value&, bool completed) { calls.emplace_back(completed ? "done" : "stopped"); });
    }
    auto NoteRoutineEnd() {
        return Unbound([this](bool completed) { calls.emplace_back(completed ? "done" : "stopped"); });
    }

    ActionManager actions;
    RoutineManager routines;
    std::vector<std::string> calls;
    std::vector<float> progress;
};

TEST_F(SchedulingTest, AnActionReportsProgressThenFinishesAndItsHandleStaysStale) {
    auto action = actions.DoTimedAction(
        1, Unbound([&](const ActionManager::UpdateParams& params) { progress.push_back(params.progress); }),
        NoteActionEnd());
    // Three updates add up to 1.125, which is reported as 1. The fourth finds the action finished
    // and reports nothing.
    for (int i = 0; i < 4; ++i) actions.Update(0.375f);
    EXPECT_THAT(progress, ElementsAre(0.375f, 0.75f, 1));

    // The new action takes the same slot, yet the old handle's Stop returns false and no "stopped"
    // is recorded.
    EXPECT_EQ(actions.DoTimedAction(1, {}, NoteActionEnd()).Index(), action.Index());
    EXPECT_FALSE(action.Stop());
    EXPECT_THAT(calls, ElementsAre("done"));
}

TEST_F(SchedulingTest, ActionSlotsAreReusedFromTheNextTickOn) {
    for (float time : {0.0f, 9.0f, 0.0f}) actions.DoTimedAction(time, {});
    actions.Update(0);
    actions.Update(0);
    // Only the action of length 9 is still running, so this is not a count of running actions. New
    // ones take slot 0 first and then slot 2.
    EXPECT_EQ(actions.ActionCount(), 2);
    EXPECT_EQ(actions.DoTimedAction(1, {}).Index(), 0);
    EXPECT_EQ(actions.DoTimedAction(1, {}).Index(), 2);
}

TEST_F(SchedulingTest, AnActionDroppedByStopAllReadsAsFinished) {
    ActionManager::Action dropped;
    // Finishes at once and leaves a free slot ahead of the long action, which the action started
    // during StopAllActions can take.
    actions.DoTimedAction(0, {});
    // The end callback runs inside StopAllActions and starts another action. That one is dropped
    // without its own end callback, but its handle must read as finished.
    actions.DoTimedAction(9, {}, Unbound([&] { dropped = actions.DoTimedAction(1, {}, NoteActionEnd()); }));
    actions.Update(0);
    actions.Update(0);
    actions.StopAllActions();
    EXPECT_TRUE(dropped.IsFinished());
    EXPECT_FALSE(dropped.Stop());
    EXPECT_TRUE(calls.empty());
}

TEST_F(SchedulingTest, EndlessWorkGetsItsAccumulatedTime) {
    const auto record = Unbound([&](float time) { progress.push_back(time); });
    actions.DoRoutine(record);
    routines.DoRoutine(record);
    for (int i = 0; i < 2; ++i) {
        actions.Update(0.25f);
        routines.Update(2);
    }
    // Each call receives the total so far and not the step: 0.25 then 0.5 for the action, 2 then 4
    // for the routine.
    EXPECT_THAT(progress, ElementsAre(0.25f, 2, 0.5f, 4));
}

TEST_F(SchedulingTest, ARoutineDeferredFromAnUpdateRunsInThatTickButFromAFinishInTheNext) {
    // Work added by an update callback still runs in the same pass, while work added by a finish
    // callback waits for the next Update.
    routines.DoRoutine(Unbound([&] { routines.DoAction(Note("from update")); }), 0,
                       Unbound([&] { routines.DoAction(Note("from finish")); }));
    routines.Update(0);
    EXPECT_THAT(calls, ElementsAre("from update"));
    routines.Update(0);
    EXPECT_THAT(calls, ElementsAre("from update", "from finish"));
}

TEST_F(SchedulingTest, ARoutinesDataReachesItsCallbacksAndNotTheNextRoutineInItsSlot) {
    const auto note = [this](const char* when) {
        // The first parameter is auto because an update callback receives a time there and a
        // finish callback a bool.
        return Unbound([this, when](auto, const Value& data) { calls.push_back(when + data.ToString()); });
    };
    routines.DoRoutine(note("update "), 0, note("finish "), std::string("first"));
    routines.Update(0);
    // Started without data after the first routine has finished, so "next null" shows that the
    // string "first" was not left behind.
    routines.DoAction(note("next "));
    routines.DoRoutine({}, RoutineManager::Endless, note("stopped "), std::string("last"));
    routines.Update(0);
    routines.StopAllRoutines();
    EXPECT_THAT(calls, ElementsAre("update first", "finish first", "next null", "stopped last"));
}

TEST_F(SchedulingTest, StoppingOneselfOnTheLastTickStopsARoutineButNotAnAction) {
    // The callback captures the handle by reference. That works because it first runs in Update,
    // after the handle has been assigned.
    RoutineManager::Routine routine = routines.DoRoutine(Unbound([&] { routine.Stop(); }), 1, NoteRoutineEnd());
    ActionManager::Action action = actions.DoTimedAction(1, Unbound([&] { action.Stop(); }), NoteActionEnd());
    routines.Update(1);
    actions.Update(1);
    EXPECT_THAT(calls, ElementsAre("stopped", "done"));
}

TEST_F(SchedulingTest, CallbacksMayGrowAndDestroyTheirScheduler) {
    auto ownRoutines = std::make_unique<RoutineManager>();
    const auto growThenDestroy = Unbound([&](float, const Value& data) {
        // A hundred additions are meant to make the storage grow while a callback stored in it is
        // running. The manager is then destroyed, and the data must still be readable.
        for (int i = 0; i < 100; ++i) ownRoutines->DoAction(Note("never"));
        ownRoutines.reset();
        calls.push_back(data.As<std::string>());
    });
    auto routine = ownRoutines->DoRoutine(growThenDestroy, 0, Note("never"), "the routine's data outlives it");
    ownRoutines->Update(0);
    // The handle outlives its manager, so Stop has to notice that and do nothing.
    routine.Stop();

    auto ownActions = std::make_unique<ActionManager>();
    auto action = ownActions->DoTimedAction(9, Unbound([&] {
                                                for (int i = 0; i < 100; ++i)
                                                    ownActions->DoTimedAction(0, Note("never"));
                                                ownActions.reset();
                                            }));
    // Comes after the action that destroys the manager, so Update must end there and not go on to
    // this one.
    ownActions->DoRoutine(Note("never"));
    ownActions->Update(0);
    EXPECT_FALSE(action.Stop());
    EXPECT_THAT(calls, ElementsAre("the routine's data outlives it"));
}

TEST_F(SchedulingTest, AWarmTickAllocatesNothing) {
    int finished = 0;
    const auto tick = [&] {
        for (int i = 0; i < 20; ++i) {
            actions.DoTimedAction(1, {}, Bind(&actions, [&] { ++finished; }), 1.5f);
            routines.DoAction(Bind(&routines, [&] { ++finished; }), 1, {}, actions);
        }
        actions.Update(0.5f);
        routines.Update(0.5f);
    };
    // The first ticks let the storage reach its steady size, so that the measured tick can reuse
    // it.
    for (int i = 0; i < 10; ++i) tick();
    finished = 0;
    EXPECT_EQ(Testing::CountAllocations(tick), 0);
    // Twenty actions and twenty routines end in the measured tick. Each lasts longer than one
    // tick, so these were started in earlier ones.
    EXPECT_EQ(finished, 40);
    EXPECT_GT(Testing::CountAllocations([&] { calls.resize(100); }), 0) << "The counter must be live.";
}

TEST_F(SchedulingTest, AGroupWaitsForEveryOperationAndForgetsThemWhenDestroyed) {
    const auto group = AsyncOperationGroup::New();
    group->OnCompleted += Note("completed");
    group->Add(Assets().LoadAsync(AddText("{}")));
    // Forgets the first load but keeps the completion listener, which is still called later.
    group->Destroy();
    group->Add(Assets().LoadAsync("missing"));
    group->Add(Assets().LoadAsync(AddText("{}")));
    Step();
    // The loads have had a frame to finish, but progress stays at 0 until the group is started.
    EXPECT_EQ(group->Progress(), 0);

    // Both operations have ended by now, so Start reports completion before it returns. One
    // missing asset is enough to make the whole group fail.
    group->Start();
    EXPECT_THAT(calls, ElementsAre("completed"));
    EXPECT_EQ(group->Status(), OperationStatus::Failed);
    EXPECT_THAT(TakeErrors(), ElementsAre(group->Exception()));

    // A completed group accepts more work and completes a second time without another Start.
    group->Add(Assets().LoadAsync(AddText("{}")));
    Step();
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace Korvel
