#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace Korvel::Host {

/// A failure of SDL: what was tried, followed by SDL's own account of it.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(std::string_view attempt);
};

/// Keeps one of SDL's subsystems running. SDL counts the holders, and is shut down after the last.
class SdlSubsystem {
public:
    /// Throws `SdlError` with `complaint` if it won't start.
    SdlSubsystem(std::uint32_t flags, std::string_view complaint);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    std::uint32_t _flags;
};

}  // namespace Korvel::Host
