#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/callback.h"
#include "engine/scene/coroutine.h"

namespace Korvel {

enum class OperationStatus { None, Succeeded, Failed };

/// A handle to a load or an instantiation; copies name the same one, and a default one names nothing.
///
/// The work is done, and its end reported, in the frame's completion phase: never inside the call that started it or
/// subscribed to it. The asset stays loaded until `Release`, or until the last handle is gone.
class AsyncOperation {
public:
    /// What an operation made, and the hold that keeps its asset loaded.
    struct Outcome {
        Ref<Object> result;
        std::shared_ptr<void> hold;
    };

    /// Schedules `work`. If it throws, the operation fails and the error is logged.
    static AsyncOperation Start(Callback<Outcome()> work);

    bool IsValid() const { return _state != nullptr; }
    OperationStatus Status() const;
    bool IsDone() const { return Status() != OperationStatus::None; }
    float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }
    /// Why it failed; empty otherwise.
    std::string Error() const;

    /// The asset or the new object; for a template or an object, `T` may also be a component on its root.
    template <class T>
    Ref<T> Result() const {
        return AssetAs<T>(RawResult());
    }

    /// Callbacks run in the order they were added, also when added after the end.
    void OnCompleted(Callback<void(const AsyncOperation&)> callback) const;
    /// For `co_await`.
    Wait Completion() const;
    /// Does the work now; the callbacks still wait for their phase.
    void CompleteNow() const;
    void Release() const;

    bool operator==(const AsyncOperation&) const = default;

private:
    struct State;
    class Queue;

    Ref<Object> RawResult() const;

    std::shared_ptr<State> _state;
};

}  // namespace Korvel
