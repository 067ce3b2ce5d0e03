#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <vector>

#include "devtools/threading/thread_support.h"

namespace Korvel::Threading {

/// A pool of worker threads that grows to as many as are ever busy at once. Any thread may use it.
class NewThreadEventQueueHandler {
public:
    NewThreadEventQueueHandler();
    /// Waits until every worker is idle, then ends them.
    ~NewThreadEventQueueHandler();

    /// Runs `action` at once on an idle worker, or on a new one.
    void Run(Action action);
    void WaitUntilIdle();

private:
    class Worker;

    void Return(Worker& worker);

    std::mutex _mutex;
    std::condition_variable _workerReturned;
    std::vector<Worker*> _pool;  ///< The idle ones.
    std::list<Worker> _workers;
};

}  // namespace Korvel::Threading
