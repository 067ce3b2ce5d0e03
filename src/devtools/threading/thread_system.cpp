/*
 * Routes actions to the main thread's frame loop, to one secondary thread or to a pool of workers.
 * All three share the `Queues` object, which the main thread gets from the world and other threads
 * through a published pointer. The two handler components tie the queues to the scene: one updates
 * the main queue each frame, the other starts and releases the secondary thread. Scene objects are
 * made on the main thread, so other threads must ask it for them.
 */
#include "devtools/threading/thread_system.h"

#include <atomic>

#include "devtools/threading/secondary_thread.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Korvel::Threading {
namespace {

using MainHandler = ThreadSystem::MainThreadEventQueueHandler;
using SecondaryHandler = ThreadSystem::SecondaryThreadEventQueueHandler;

// Taken during static initialization, which normally runs on the thread that goes on to call
// `main`.
const std::thread::id mainThread = std::this_thread::get_id();

bool OnMainThread() {
    return std::this_thread::get_id() == mainThread;
}

[[noreturn]] void FailUninitialized() {
    constexpr std::string_view Message = "Scene objects can only be made on the main thread.";
    Log::Error(
        "ERROR: Call ThreadSystem.InitializeMainThreadHandler on main thread before calling any other ThreadSystem "
        "function.\nThe handler's scene object cannot be made on secondary threads.");
    Log::Error("{}", Message);
    throw InvalidOperation(std::string(Message));
}

/// The world's queues and threads.
class Queues {
public:
    // Other threads fail here until the main thread has called this once, as that call creates and
    // publishes the queues.
    static Queues& Current() {
        if (OnMainThread()) return World::Get<Queues>();
        if (Queues* queues = _published) return *queues;
        FailUninitialized();
    }

    Queues() { _published = this; }
    ~Queues() {
        // Actions may still use any of the queues, so all threads come to rest before the first queue goes.
        workers.WaitUntilIdle();
        secondary.Join();
        // Actions drained by the join may have started new workers, so the pool is waited for a
        // second time.
        workers.WaitUntilIdle();
        // Cleared last, because running actions still reach the queues through this pointer.
        _published = nullptr;
    }

    EventQueue main;
    SecondaryThread secondary;
    NewThreadEventQueueHandler workers;

    Ref<MainHandler> mainHandler;
    std::atomic<bool> initialized = false;  ///< There is or was a `mainHandler`; other threads may not look at that.
    Ref<SecondaryHandler> secondaryHandler;

private:
    /// How other threads get here, since they can't ask the world.
    static inline std::atomic<Queues*> _published = nullptr;
};

}  // namespace

void ThreadSystem::InitializeMainThreadHandler() {
    // The main thread makes the handler if there is none. Another thread passes once `initialized`
    // is set; before that, `Shared` throws for it.
    if (OnMainThread() || !Queues::Current().initialized) MainHandler::Shared();
}

void ThreadSystem::DoOnMainThread(EventQueue::Subroutine updateFunc) {
    InitializeMainThreadHandler();
    Queues::Current().main.Add(std::move(updateFunc));
}

void ThreadSystem::DoOnSecondaryThread(Action action) {
    SecondaryThread& secondary = Queues::Current().secondary;
    if (OnMainThread()) {
        SecondaryHandler::Instance();
    } else if (!secondary.IsServed()) {
        // This thread can't make the handler, so the main thread is asked to; returning true ends
        // the request after one call. The action is queued meanwhile and waits for the thread to
        // start.
        DoOnMainThread([] {
            SecondaryHandler::Instance();
            return true;
        });
    }
    secondary.Add(std::move(action));
}

void ThreadSystem::DoOnNewThread(Action action) {
    Queues::Current().workers.Run(std::move(action));
}

MainHandler& MainHandler::Shared() {
    if (!OnMainThread()) FailUninitialized();
    Queues& queues = Queues::Current();
    if (!queues.mainHandler) {
        SceneObject& object = SceneObject::Create("MainThreadEventQueueHandler");
        object.KeepAcrossScenes();
        queues.mainHandler = object.AddComponent<MainHandler>();
        // Must be set before `OnStart` runs, which throws for a handler without it.
        queues.mainHandler->_isShared = true;
        queues.initialized = true;
    }
    return *queues.mainHandler;
}

void MainHandler::OnStart() {
    if (_isShared) return;
    throw InvalidOperation(
        "MainThreadEventQueueHandler behaviour should not be used directly. Use EventQueue.MainEventQueue instead.");
}

void MainHandler::OnFrame() {
    if (_isShared) Queues::Current().main.Update();
}

SecondaryHandler& SecondaryHandler::Instance() {
    if (!OnMainThread()) FailUninitialized();
    const Ref<SecondaryHandler> instance = Queues::Current().secondaryHandler;
    return instance ? *instance
                    : SceneObject::Create("SecondaryThreadEventQueueHandler").AddComponent<SecondaryHandler>();
}

void SecondaryHandler::ReleaseThread() {
    Queues::Current().secondary.Release();
}

void SecondaryHandler::OnCreate() {
    Queues& queues = Queues::Current();
    if (queues.secondaryHandler) {
        Destroy(GetSceneObject());
        throw InvalidOperation(
            "Multiple instances of SecondaryThreadEventQueueHandler detected. There cannot be more than one instance "
            "of SecondaryThreadEventQueueHandler.");
    }
    queues.secondaryHandler = this;
    GetSceneObject().KeepAcrossScenes();
    // Waits for an earlier thread to finish its queue, so the main thread may block here.
    queues.secondary.Start();
}

void SecondaryHandler::OnDestroy() {
    // A duplicate turned away by `OnCreate` isn't the registered handler, so its end must not
    // release the thread.
    if (Queues::Current().secondaryHandler.Get() == this) ReleaseThread();
}

}  // namespace Korvel::Threading
