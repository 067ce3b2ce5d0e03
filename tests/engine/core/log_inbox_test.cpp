/*
 * Checks that a log inbox keeps entries up to its capacity and hands them over on Take, including
 * while other threads write. The threaded tests log from std::jthread objects and take on the
 * test's own thread. They depend on those threads being joined at the end of their scope, before
 * the objects they use are gone.
 */
#include "engine/core/log_inbox.h"

#include <atomic>
#include <cstdio>
#include <thread>

#include "support/test_world.h"

namespace Korvel {
namespace {

using LogInboxTest = Testing::WorldTest;
using LogInboxThreaded = Testing::WorldTest;

TEST_F(LogInboxTest, KeepsOnlyTheLatestWhileNoOneTakesThem) {
    // Five entries go into room for three, so the oldest two are dropped.
    LogInbox<> inbox(3);
    for (int i = 0; i < 5; ++i) Log::Info("{}", i);
    std::vector<std::string> messages;
    for (const LogEntry& entry : inbox.Take()) messages.push_back(entry.message);
    EXPECT_THAT(messages, ::testing::ElementsAre("2", "3", "4"));
}

TEST_F(LogInboxThreaded, HandsOverWhatEveryThreadWritesEachInItsOwnOrder) {
    struct Arrival {
        std::thread::id writer;
        std::string message;
    };
    constexpr int Writers = 4, Each = 300;
    // There is room for all 1200 entries, so none is lost even if the takes lag behind. The
    // conversion records the current thread, which shows where it runs.
    LogInbox<Arrival> inbox(Writers * Each, [](const LogEntry& entry) {
        return Arrival{std::this_thread::get_id(), entry.message};
    });
    std::vector<Arrival> arrived;
    const auto take = [&] {
        for (Arrival& arrival : inbox.Take()) arrived.push_back(std::move(arrival));
    };
    {
        // Leaving this block joins the writers, so the take after it collects everything that
        // remains.
        std::vector<std::jthread> writers;
        for (int w = 0; w < Writers; ++w) {
            writers.emplace_back([w] {
                for (int i = 0; i < Each; ++i) Log::Info("{} {}", w, i);
            });
        }
        for (int frame = 0; frame < 50; ++frame) take();  // as frames would, while the others write
    }
    take();

    ASSERT_EQ(arrived.size(), std::size_t{Writers * Each});
    // Entries of different writers may interleave, so the expected number is counted for each
    // writer separately.
    std::vector<int> next(Writers, 0);
    std::vector<std::thread::id> threads(Writers);
    for (const Arrival& arrival : arrived) {
        int w = 0, i = 0;
        ASSERT_EQ(std::sscanf(arrival.message.c_str(), "%d %d", &w, &i), 2) << arrival.message;
        EXPECT_EQ(i, next[w]++) << "from writer " << w;
        // Each entry was made on the thread that wrote it.
        EXPECT_NE(arrival.writer, std::this_thread::get_id());
        // A default id stands for no thread and marks a writer not met before.
        if (threads[w] == std::thread::id()) threads[w] = arrival.writer;
        EXPECT_EQ(arrival.writer, threads[w]);
    }
    EXPECT_TRUE(inbox.Take().empty());
}

TEST_F(LogInboxThreaded, KeepsTheLevelAndMayGoWhileAnotherThreadWrites) {
    // Declared before the writer, the flag outlives it, as the writer is joined first on the way
    // out.
    std::atomic<bool> stop = false;
    std::jthread writer([&] {
        while (!stop) {
            Log::Warning("busy");
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < 50; ++round) {
        // Each round waits until an entry arrives, then destroys the inbox while the writer is
        // still logging.
        LogInbox<> inbox(10);
        while (inbox.Take().empty()) std::this_thread::yield();
    }
    LogInbox<> last(10);
    std::vector<LogEntry> arrivals;
    while (arrivals.empty()) arrivals = last.Take();
    EXPECT_EQ(arrivals.front().level, LogLevel::Warning);
    EXPECT_EQ(arrivals.front().message, "busy");
    // Without this the writer's destructor would wait for ever. The checks above are therefore
    // ones that do not return early on failure.
    stop = true;
}

}  // namespace
}  // namespace Korvel
