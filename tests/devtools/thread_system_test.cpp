/*
 * Checks the three ways to hand work to a thread: functions repeated on the main thread at each
 * step, a secondary queue that runs in order, and a pool of workers. Failures must be logged
 * without stopping other work, and the end of the world must wait for what is still queued or
 * running. Restart ends the world within a test.
 */
#include "devtools/threading/thread_system.h"

#include <latch>
#include <numeric>
#include <set>
#include <thread>

#include "support/test_world.h"

namespace Korvel::Threading {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using ThreadSystemThreaded = Testing::WorldTest;

TEST_F(ThreadSystemThreaded, MainThreadFunctionsRepeatUntilDoneOrFailed) {
    std::string calls;
    // The function counts down its own copy of `times` and returns true, meaning done, on its last
    // call.
    const auto note = [&](char name, int times) {
        return [&calls, name, times]() mutable {
            calls += name;
            return --times == 0;
        };
    };
    // Runs in the first step alone, as a function that throws isn't repeated. The function it
    // queues has its turn in the next step.
    ThreadSystem::DoOnMainThread([&]() -> bool {
        ThreadSystem::DoOnMainThread(note('c', 1));
        throw std::runtime_error("broken");
    });
    ThreadSystem::DoOnMainThread(note('a', 3));
    ThreadSystem::DoOnMainThread(note('b', 1));

    for (int frame = 0; frame < 4; ++frame, calls += '|') Step();

    // The first step runs b and a, the second a and c, the third a for the last time, and the
    // fourth nothing. Within a step, b runs before a although it was queued later.
    EXPECT_EQ(calls, "ba|ac|a||");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("ERROR: Exception at ThreadSystem"), "broken"));
}

TEST_F(ThreadSystemThreaded, OtherThreadsMayQueueWorkOnlyOnceItIsInitialised) {
    std::jthread([] { EXPECT_THROW(ThreadSystem::DoOnMainThread([] { return true; }), InvalidOperation); }).join();
    EXPECT_THAT(TakeErrors(), testing::Contains(StartsWith("ERROR: Call ThreadSystem.InitializeMainThreadHandler")));

    ThreadSystem::InitializeMainThreadHandler();
    bool arrived = false;
    std::jthread([&] {
        // The assignment also returns true, so the function runs once. It runs within Step on the
        // main thread, which is why a plain bool will do.
        ThreadSystem::DoOnSecondaryThread([&] { ThreadSystem::DoOnMainThread([&] { return arrived = true; }); });
    }).join();
    while (!arrived) Step();
}

TEST_F(ThreadSystemThreaded, ALongSecondaryQueueRunsInOrderBeforeTheWorldEnds) {
    std::latch allQueued(1);
    // Holds the queue until the thousand others are waiting behind it, then fails, which must not
    // keep them from running.
    ThreadSystem::DoOnSecondaryThread([&] {
        allQueued.wait();
        throw std::runtime_error("broken");
    });
    std::vector<int> ran, expected(1000);
    std::iota(expected.begin(), expected.end(), 0);
    for (const int number : expected) ThreadSystem::DoOnSecondaryThread([&ran, number] { ran.push_back(number); });
    allQueued.count_down();

    // Once this returns the queue has finished, so `ran` can be read without a lock.
    Restart();

    EXPECT_EQ(ran, expected);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("SecondaryThreadEventQueueHandler Error!"), "broken"));
}

TEST_F(ThreadSystemThreaded, TheEndOfTheWorldWaitsForWorkers) {
    bool finished = false;
    // The inner worker is started by another worker, so waiting just for those known at the start
    // would miss it.
    ThreadSystem::DoOnNewThread([&] { ThreadSystem::DoOnNewThread([&] { finished = true; }); });
    Restart();
    EXPECT_TRUE(finished);
}

TEST_F(ThreadSystemThreaded, BusyWorkersAreAddedToAndIdleOnesReused) {
    constexpr int Count = 10;
    NewThreadEventQueueHandler pool;
    std::mutex mutex;
    std::set<std::thread::id> threads;
    for (int round = 0; round < 2; ++round) {
        // Nobody passes the latch until ten jobs run at once, so a pool with fewer threads would
        // hang. Jobs use it by reference, so the pool must be idle before the round ends.
        std::latch allRunning(Count);
        for (int i = 0; i < Count; ++i) {
            pool.Run([&] {
                allRunning.arrive_and_wait();
                const std::scoped_lock lock(mutex);
                threads.insert(std::this_thread::get_id());
            });
        }
        pool.WaitUntilIdle();
    }
    // Twenty jobs on ten threads: the second round started no new ones.
    EXPECT_EQ(threads.size(), Count);
}

TEST_F(ThreadSystemThreaded, HandlersAddedByHandAreRefused) {
    const Ref instance = ThreadSystem::SecondaryThreadEventQueueHandler::Instance();
    SceneObject::Create("main").AddComponent<ThreadSystem::MainThreadEventQueueHandler>();
    const Ref second = SceneObject::Create("second").AddComponent<ThreadSystem::SecondaryThreadEventQueueHandler>();
    Step();

    EXPECT_TRUE(instance);
    // The refused component is destroyed by the step, which empties its Ref, while the first
    // instance stays.
    EXPECT_FALSE(second);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Multiple instances"), HasSubstr("should not be used directly")));
}

}  // namespace
}  // namespace Korvel::Threading
