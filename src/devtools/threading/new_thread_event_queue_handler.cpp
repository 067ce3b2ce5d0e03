/*
 * Runs each action on a background worker, reusing an idle worker and starting another when none
 * is idle. Run gives the action to a worker and takes that worker out of `_pool`; the worker runs
 * it without the lock and puts itself back through Return. One mutex guards both the pool and the
 * workers' `_action`. The pool holds every worker exactly when no action is pending, which is what
 * WaitUntilIdle and the destructor wait for.
 */
#include "devtools/threading/new_thread_event_queue_handler.h"

#include <optional>
#include <thread>
#include <utility>

namespace Korvel::Threading {

class NewThreadEventQueueHandler::Worker {
public:
    explicit Worker(NewThreadEventQueueHandler& owner)
        : _owner(owner), _thread([this](std::stop_token ending) { Work(ending); }) {}

    /// Call with the pool's lock held.
    void Give(Action action) {
        _action = std::move(action);
        _given.notify_one();
    }

private:
    void Work(std::stop_token ending) {
        BecomeBackgroundThread("NewThreadEventQueueHandler worker thread", ThreadPriority::BelowNormal);
        while (std::optional<Action> action = AwaitAction(ending)) {
            RunLogged(*action,
                      "NewThreadEventQueueHandler Error! there is an exception while executing an action on "
                      "NewThreadEventQueueHandler!");
            // Destroys the action and what it captured before the worker counts as idle.
            action.reset();
            _owner.Return(*this);
        }
    }

    std::optional<Action> AwaitAction(std::stop_token ending) {
        std::unique_lock lock(_owner._mutex);
        // Wakes for an action or a stop request; with a stop and no action, the empty result ends
        // the loop in Work.
        _given.wait(lock, ending, [this] { return _action.has_value(); });
        return std::exchange(_action, std::nullopt);
    }

    NewThreadEventQueueHandler& _owner;
    std::condition_variable_any _given;
    std::optional<Action> _action;
    // Declared last, so the thread starts once the other members exist and is stopped and joined
    // before they go.
    std::jthread _thread;
};

NewThreadEventQueueHandler::NewThreadEventQueueHandler() = default;

NewThreadEventQueueHandler::~NewThreadEventQueueHandler() {
    WaitUntilIdle();
}

void NewThreadEventQueueHandler::Run(Action action) {
    const std::scoped_lock lock(_mutex);
    if (_pool.empty()) _pool.push_back(&_workers.emplace_back(*this));
    _pool.back()->Give(std::move(action));
    _pool.pop_back();
}

void NewThreadEventQueueHandler::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _workerReturned.wait(lock, [this] { return _pool.size() == _workers.size(); });
}

void NewThreadEventQueueHandler::Return(Worker& worker) {
    const std::scoped_lock lock(_mutex);
    _pool.push_back(&worker);
    _workerReturned.notify_all();
}

}  // namespace Korvel::Threading
