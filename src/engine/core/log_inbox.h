#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace Korvel {

/// Gathers what the log is given, on whichever thread writes it, for one thread (the main one) to take in the order
/// it came. It listens for as long as it lives. `T` is what an entry becomes on the writing thread: the entry itself,
/// or a record that adds what only that thread knows, such as the calls that led to it.
template <class T = LogEntry>
class LogInbox {
public:
    using Convert = std::function<T(const LogEntry&)>;

    /// At most `keep` of the latest wait, so that nothing grows while no one takes them.
    explicit LogInbox(std::size_t keep) requires std::same_as<T, LogEntry>
        : LogInbox(keep, [](const LogEntry& entry) { return entry; }) {}
    LogInbox(std::size_t keep, Convert convert)
        : _keep(std::max<std::size_t>(keep, 1)),
          _subscription(Log::Listen([this, convert = std::move(convert)](const LogEntry& entry) {
              T arrival = convert(entry);
              const std::scoped_lock lock(_mutex);
              if (_waiting.size() == _keep) _waiting.erase(_waiting.begin());
              _waiting.push_back(std::move(arrival));
          })) {}
    // The listener points at it.
    LogInbox(const LogInbox&) = delete;
    LogInbox& operator=(const LogInbox&) = delete;

    /// What came since the last call, oldest first.
    std::vector<T> Take() {
        std::vector<T> arrivals;
        const std::scoped_lock lock(_mutex);
        arrivals.swap(_waiting);
        return arrivals;
    }

private:
    const std::size_t _keep;
    std::mutex _mutex;
    std::vector<T> _waiting;
    /// Declared last, so that it is made after what the listener uses, and goes before it: letting go waits for a
    /// listener still running on another thread.
    Log::Subscription _subscription;
};

}  // namespace Korvel
