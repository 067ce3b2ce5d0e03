/*
 * Keeps started coroutines in a list and resumes those whose wait is over, in separate frame
 * phases for physics waits, frame waits and the end of the frame. Stopping a task or raising its
 * owner's epoch only marks it as dead, and the list drops it at the end of a sweep, so a task may
 * stop itself while it runs.
 */
#include "engine/scene/coroutine.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/scene/behaviour.h"

namespace Korvel {

struct RunningTask {
    bool IsAlive() const { return !ended && owner && owner->_coroutineEpoch == epoch; }

    Task task;
    Ref<Behaviour> owner;
    unsigned epoch = 0;
    int resumedInFrame = 0;
    bool ended = false;
};

bool Coroutine::IsRunning() const {
    const auto task = _task.lock();
    return task && task->IsAlive();
}

void Coroutine::Stop() {
    if (const auto task = _task.lock()) task->ended = true;
}

CoroutineRunner::CoroutineRunner() {
    const auto resumeAll = [this](Wait::Kind kind) {
        return Bind(this,
                    [this, kind] { ResumeDue([kind](RunningTask& each) { return WaitOf(each)._kind == kind; }); });
    };
    World::On(FramePhase::PhysicsWaits, resumeAll(Wait::Kind::PhysicsStep));
    World::On(FramePhase::Waits, Bind(this, [this] { ResumeDue(&AdvanceFrameWait); }));
    World::On(FramePhase::EndOfFrame, resumeAll(Wait::Kind::EndOfFrame));
    World::Current().onShutdown += Bind(this, [this] { _tasks.clear(); });
}

Coroutine CoroutineRunner::Start(Behaviour& owner, Task task) {
    const auto running = std::make_shared<RunningTask>(RunningTask{std::move(task), owner, owner._coroutineEpoch});
    _tasks.push_back(running);
    Resume(*running);
    Coroutine handle;
    handle._task = running;
    return handle;
}

void CoroutineRunner::ResumeDue(FunctionRef<bool(RunningTask&)> isDue) {
    // The count is fixed and the list indexed, because a resumed task may start others and so grow
    // the list; those wait for a later sweep.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        RunningTask& running = *_tasks[i];
        if (running.IsAlive() && isDue(running)) Resume(running);
    }
    std::erase_if(_tasks, [](const auto& running) { return !running->IsAlive(); });
}

bool CoroutineRunner::AdvanceFrameWait(RunningTask& running) {
    // A task that already ran this frame isn't due again, and no time is taken off: with a delta
    // of 0.25, Seconds(1) awaited in frame 10 ends in frame 14.
    if (running.resumedInFrame == Time::FrameCount()) return false;
    Wait& wait = WaitOf(running);
    switch (wait._kind) {
        case Wait::Kind::GameTime: return (wait._secondsLeft -= Time::Delta()) <= 0;
        case Wait::Kind::RealTime: return (wait._secondsLeft -= Time::UnscaledDelta()) <= 0;
        case Wait::Kind::Condition: return wait._condition();
        default: return false;
    }
}

Wait& CoroutineRunner::WaitOf(RunningTask& running) {
    return running.task._handle.promise().wait;
}

void CoroutineRunner::Resume(RunningTask& running) {
    running.resumedInFrame = Time::FrameCount();
    running.owner->Guard([&] { running.task._handle.resume(); });
    // A coroutine that threw also counts as done, because its promise rethrows, so a failed task
    // ends here too.
    if (running.task._handle.done()) running.ended = true;
}

}  // namespace Korvel
