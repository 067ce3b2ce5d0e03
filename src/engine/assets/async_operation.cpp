/*
 * Runs queued work in the Completions phase of a frame and then reports to the callbacks. Handles
 * are copies that share one State, so status, result and release are seen by all of them. Start
 * does none of the work itself, which leaves its caller time to add callbacks.
 */
#include "engine/assets/async_operation.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Korvel {

struct AsyncOperation::State {
    Callback<Outcome()> work;
    OperationStatus status = OperationStatus::None;
    Outcome outcome;
    std::string error;
    bool released = false;
    std::vector<Callback<void(const AsyncOperation&)>> callbacks;
};

/// The operations that have work to do or callbacks to call.
class AsyncOperation::Queue final : public Object {
public:
    Queue() { World::On(FramePhase::Completions, Bind(this, &Queue::Deliver)); }

    void Add(const AsyncOperation& operation) { _waiting.push_back(operation); }

private:
    void Deliver() {
        // The list is emptied first, so operations that the work or a callback adds wait for the
        // next delivery and don't disturb this loop.
        for (const AsyncOperation& operation : std::exchange(_waiting, {})) {
            operation.CompleteNow();
            // Taken out before the calls, so a callback runs once even if its operation is queued
            // again.
            for (const auto& callback : std::exchange(operation._state->callbacks, {})) {
                Guarded("Asset completion", [&] { callback(operation); });
            }
        }
    }

    std::vector<AsyncOperation> _waiting;
};

AsyncOperation AsyncOperation::Start(Callback<Outcome()> work) {
    AsyncOperation operation;
    operation._state = std::make_shared<State>(State{.work = std::move(work)});
    World::Get<Queue>().Add(operation);
    return operation;
}

OperationStatus AsyncOperation::Status() const {
    return _state ? _state->status : OperationStatus::None;
}

std::string AsyncOperation::Error() const {
    return _state ? _state->error : std::string();
}

void AsyncOperation::OnCompleted(Callback<void(const AsyncOperation&)> callback) const {
    if (!_state) throw InvalidOperation("This handle names no operation.");
    _state->callbacks.push_back(std::move(callback));
    // A pending operation is already queued. A finished one is queued again, so a late callback
    // also runs in the Completions phase and not inside this call.
    if (IsDone()) World::Get<Queue>().Add(*this);
}

Wait AsyncOperation::Completion() const {
    // The copied handle keeps the state alive for as long as someone waits.
    return Wait::Until(Unbound([operation = *this] { return operation.IsDone(); }));
}

void AsyncOperation::CompleteNow() const {
    if (!_state || !_state->work) return;
    try {
        _state->outcome = Take(_state->work)();
        _state->status = OperationStatus::Succeeded;
    } catch (const std::exception& error) {
        _state->error = error.what();
        _state->status = OperationStatus::Failed;
        Log::Error("{}", _state->error);
    }
    // Releasing early doesn't cancel the work; it still runs, and its hold is dropped right
    // afterwards.
    if (_state->released) Release();
}

void AsyncOperation::Release() const {
    if (!_state) return;
    _state->released = true;
    _state->outcome.hold.reset();
}

Ref<Object> AsyncOperation::RawResult() const {
    return _state ? _state->outcome.result : nullptr;
}

}  // namespace Korvel
