/*
 * Serves a queue of actions on one thread: `Add` fills the queue, and `Run` empties it through
 * `TakeNext` until a stop is requested and nothing is left.
 */
#include "devtools/threading/secondary_thread.h"

namespace Korvel::Threading {

// With no thread running, the action stays queued until the next `Start`.
void SecondaryThread::Add(Action action) {
    const std::scoped_lock lock(_mutex);
    _queue.push(std::move(action));
    _wakeUp.notify_one();
}

bool SecondaryThread::IsServed() const {
    const std::scoped_lock lock(_mutex);
    return _served;
}

void SecondaryThread::Start() {
    // Comes before the lock, since `Release` takes the same mutex and the old thread needs it to
    // drain the queue.
    Join();
    const std::scoped_lock lock(_mutex);
    _served = true;
    _thread = std::jthread([this](std::stop_token released) { Run(released); });
}

void SecondaryThread::Release() {
    const std::scoped_lock lock(_mutex);
    _served = false;
    _thread.request_stop();
}

void SecondaryThread::Join() {
    Release();
    if (_thread.joinable()) _thread.join();
}

void SecondaryThread::Run(std::stop_token released) {
    BecomeBackgroundThread("SecondaryThreadEventQueueHandler thread", ThreadPriority::Lowest);
    while (const std::optional<Action> action = TakeNext(released)) {
        // The mutex is free by now, so an action may itself call `Add`.
        RunLogged(*action,
                  "SecondaryThreadEventQueueHandler Error! there is an exception while executing an action on "
                  "SecondaryThreadEventQueueHandler!");
    }
}

std::optional<Action> SecondaryThread::TakeNext(std::stop_token released) {
    std::unique_lock lock(_mutex);
    // After a stop request the wait still returns true while actions are queued, so they are
    // finished before the thread ends.
    if (!_wakeUp.wait(lock, released, [this] { return !_queue.empty(); })) return std::nullopt;
    Action next = std::move(_queue.front());
    _queue.pop();
    return next;
}

}  // namespace Korvel::Threading
