#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Korvel {

enum class LogLevel { Information, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Information;
    std::string message;
};

/// The world's log. Any thread may write to it.
class Log {
public:
    /// Called on the thread that logged, one call at a time.
    using Listener = std::function<void(const LogEntry&)>;

    /// Keeps a listener subscribed for as long as it lives.
    using Subscription = std::shared_ptr<void>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Information, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(LogLevel level, std::string message);

    [[nodiscard]] static Subscription Listen(Listener listener);
    /// Warnings and errors also go to standard error; this stops that until the next world comes.
    static void EchoNothing();

    Log();
    ~Log();

private:
    struct Channel;
    static Channel& GetChannel();
};

/// Runs `work`; an exception that leaves it is logged under `context` and goes no further.
template <class F>
void Guarded(std::string_view context, const F& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, std::string(context) + ": " + error.what());
    }
}

}  // namespace Korvel
