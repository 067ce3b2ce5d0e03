#pragma once

#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/function_ref.h"

namespace Korvel {

class Behaviour;

/// What a `Task` can `co_await`. Every wait lasts at least until the next time the frame looks at waits.
class Wait {
public:
    static Wait NextFrame() { return {Kind::GameTime, 0}; }
    static Wait Seconds(float seconds) { return {Kind::GameTime, seconds}; }
    /// Goes on while the game is paused.
    static Wait RealSeconds(float seconds) { return {Kind::RealTime, seconds}; }
    static Wait PhysicsStep() { return {Kind::PhysicsStep, 0}; }
    /// Ends after this frame has been drawn.
    static Wait EndOfFrame() { return {Kind::EndOfFrame, 0}; }
    /// Asks `condition` once a frame.
    static Wait Until(Callback<bool()> condition) { return {Kind::Condition, 0, std::move(condition)}; }

private:
    friend class CoroutineRunner;

    enum class Kind { GameTime, RealTime, Condition, PhysicsStep, EndOfFrame };

    Wait(Kind kind, float seconds, Callback<bool()> condition = {})
        : _kind(kind), _secondsLeft(seconds), _condition(std::move(condition)) {}

    Kind _kind;
    float _secondsLeft;
    Callback<bool()> _condition;
};

/// The return type of a behaviour's method that waits; hand it to `Behaviour::StartCoroutine`. Take its parameters
/// by value, and don't write it as a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Task {
public:
    struct promise_type {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { throw; }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }

        Wait wait = Wait::NextFrame();
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Task() {
        if (_handle) _handle.destroy();
    }

private:
    friend class CoroutineRunner;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle) : _handle(handle) {}

    Handle _handle;
};

struct RunningTask;

/// A handle to a started task. A default one names nothing.
class Coroutine {
public:
    bool IsRunning() const;
    void Stop();

private:
    friend class CoroutineRunner;
    std::weak_ptr<RunningTask> _task;
};

/// The service that resumes waiting tasks.
class CoroutineRunner final : public Object {
public:
    CoroutineRunner();

    Coroutine Start(Behaviour& owner, Task task);

private:
    void ResumeDue(FunctionRef<bool(RunningTask&)> isDue);
    static bool AdvanceFrameWait(RunningTask& running);
    static Wait& WaitOf(RunningTask& running);
    static void Resume(RunningTask& running);

    std::vector<std::shared_ptr<RunningTask>> _tasks;
};

}  // namespace Korvel
