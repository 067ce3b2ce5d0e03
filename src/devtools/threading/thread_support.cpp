/*
 * Helpers for background threads: one names and slows the calling thread, the other turns its
 * exceptions into log lines.
 */
#include "devtools/threading/thread_support.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace Korvel::Threading {

void BecomeBackgroundThread(std::string_view name, ThreadPriority priority) {
    // Linux allows 16 bytes with the terminator and rejects longer names, so
    // "SecondaryThreadEventQueueHandler thread" becomes "SecondaryThread".
    constexpr std::size_t MaxNameLength = 15;
    pthread_setname_np(pthread_self(), std::string(name.substr(0, MaxNameLength)).c_str());
    // Given a thread's id, Linux changes the niceness of that thread alone.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), static_cast<int>(priority));
}

void RunLogged(FunctionRef<void()> work, std::string_view complaint) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error("{}", complaint);
        Log::Error("{}", error.what());
    }
}

}  // namespace Korvel::Threading
