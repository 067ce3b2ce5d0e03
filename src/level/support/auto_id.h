#pragma once

#include <cstdint>
#include <string>

namespace Korvel::Core {

/// Holds a small number that no other `AutoID` holds, counted from 1. Numbers that were given back are handed out
/// again, oldest first. Any thread may make and dispose ids.
class AutoID {
public:
    AutoID();
    AutoID(const AutoID&) = delete;
    AutoID& operator=(const AutoID&) = delete;

    std::uint32_t ID() const { return _id; }
    std::string ToString() const { return std::to_string(_id); }

    /// Gives the number back; only the first call counts.
    void Dispose();
    /// Starts counting from 1 again. Numbers already given back still come first.
    static void Reset();

private:
    std::uint32_t _id = 0;
    bool _disposed = false;
};

}  // namespace Korvel::Core
