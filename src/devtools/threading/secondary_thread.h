#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <queue>
#include <thread>

#include "devtools/threading/thread_support.h"

namespace Korvel::Threading {

/// One thread of the lowest priority that runs actions in the order they came. Any thread may add one, and any number
/// may wait; the rest is for its owner's thread.
class SecondaryThread {
public:
    void Add(Action action);
    /// Whether a thread has been started and not released.
    bool IsServed() const;

    /// Starts the thread, once an earlier one has ended.
    void Start();
    /// Lets the thread end as soon as it finds the queue empty.
    void Release();
    /// Releases the thread and waits for it.
    void Join();

private:
    void Run(std::stop_token released);
    std::optional<Action> TakeNext(std::stop_token released);

    mutable std::mutex _mutex;
    std::condition_variable_any _wakeUp;
    std::queue<Action> _queue;
    bool _served = false;
    std::jthread _thread;
};

}  // namespace Korvel::Threading
