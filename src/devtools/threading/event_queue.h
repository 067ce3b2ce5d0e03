#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Korvel::Threading {

/// Functions that one thread calls again and again until each returns true. Any thread may add one.
class EventQueue {
public:
    using Subroutine = std::function<bool()>;

    void Add(Subroutine subroutine);
    /// Calls each function once; those added meanwhile wait for the next time. One that throws is logged and dropped.
    void Update();

private:
    std::mutex _subroutineLock;
    std::vector<Subroutine> _tempSubroutines;  ///< Newly added.
    std::vector<Subroutine> _subroutines;      ///< Running, in no particular order.
};

}  // namespace Korvel::Threading
