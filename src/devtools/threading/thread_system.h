#pragma once

#include "devtools/threading/event_queue.h"
#include "devtools/threading/new_thread_event_queue_handler.h"
#include "engine/scene/behaviour.h"

namespace Korvel::Threading {

/// Moves work between threads. Once `InitializeMainThreadHandler` has run, the rest may be called from any thread.
///
/// Only the main thread may touch the world, so the work of other threads must hold no `Ref` or `Callback`. The end of
/// the world waits for the actions that are under way.
class ThreadSystem {
public:
    class MainThreadEventQueueHandler;
    class SecondaryThreadEventQueueHandler;
    using NewThreadEventQueueHandler = Threading::NewThreadEventQueueHandler;

    /// Call it on the main thread.
    static void InitializeMainThreadHandler();

    /// Calls `updateFunc` once a frame until it returns true.
    static void DoOnMainThread(EventQueue::Subroutine updateFunc);
    /// Runs `action` in the background, after those queued before it.
    static void DoOnSecondaryThread(Action action);
    /// Runs `action` in the background at once.
    static void DoOnNewThread(Action action);
};

/// Updates the main thread's queue every frame. It is made on demand; don't add one yourself.
class ThreadSystem::MainThreadEventQueueHandler final : public Behaviour {
public:
    using EventQueue = Threading::EventQueue;

    static MainThreadEventQueueHandler& Shared();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    bool _isShared = false;
};

/// The secondary thread serves its queue for as long as this lives. It is made on demand, and there is only one.
class ThreadSystem::SecondaryThreadEventQueueHandler final : public Behaviour {
public:
    static SecondaryThreadEventQueueHandler& Instance();

    /// Lets the thread end as soon as it finds its queue empty.
    void ReleaseThread();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Korvel::Threading
