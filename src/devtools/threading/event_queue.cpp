/*
 * Polls queued functions on the thread that calls Update. Add touches only `_tempSubroutines`,
 * under the lock; the functions run outside it, so one of them may call Add itself.
 */
#include "devtools/threading/event_queue.h"

#include <iterator>

#include "devtools/threading/thread_support.h"

namespace Korvel::Threading {

void EventQueue::Add(Subroutine subroutine) {
    const std::scoped_lock lock(_subroutineLock);
    _tempSubroutines.push_back(std::move(subroutine));
}

void EventQueue::Update() {
    {
        const std::scoped_lock lock(_subroutineLock);
        std::ranges::move(_tempSubroutines, std::back_inserter(_subroutines));
        _tempSubroutines.clear();
    }
    for (std::size_t i = 0; i < _subroutines.size();) {
        // Stays true if the function throws, which removes it.
        bool done = true;
        RunLogged([&] { done = _subroutines[i](); },
                  "ERROR: Exception at ThreadSystem, a function queued on MainThreadEventQueueHandler has thrown an "
                  "exception, removing function from queue...");
        if (done) {
            // The last function moves into slot i, so i stays put and runs it next.
            std::swap(_subroutines[i], _subroutines.back());
            _subroutines.pop_back();
        } else {
            ++i;
        }
    }
}

}  // namespace Korvel::Threading
