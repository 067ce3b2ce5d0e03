#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <list>
#include <mutex>

namespace Korvel {

/// Where entries go. Worker threads can't reach the world's services, so this one stands outside the world, and each
/// world's `Log` wipes it when it comes and goes.
struct Log::Channel {
    void Reset() {
        const std::scoped_lock lock(mutex);
        listeners.clear();
        echoing = true;
    }

    std::recursive_mutex mutex;
    std::list<std::weak_ptr<Listener>> listeners;
    bool echoing = true;  ///< Warnings and errors to standard error.
};

Log::Log() {
    GetChannel().Reset();
}

Log::~Log() {
    GetChannel().Reset();
}

void Log::Write(LogLevel level, std::string message) {
    constexpr std::array labels{"info", "warning", "error"};
    const LogEntry entry{level, std::move(message)};
    Channel& channel = GetChannel();
    const std::scoped_lock lock(channel.mutex);
    if (channel.echoing && level >= LogLevel::Warning) {
        // Not fmt::print, which throws when standard error is full or closed.
        std::fputs(fmt::format("{}: {}\n", labels[static_cast<std::size_t>(level)], entry.message).c_str(), stderr);
    }
    for (const auto& subscribed : channel.listeners) {
        if (const auto listener = subscribed.lock()) (*listener)(entry);
    }
}

Log::Subscription Log::Listen(Listener listener) {
    Channel& channel = GetChannel();
    const std::scoped_lock lock(channel.mutex);
    auto shared = std::make_shared<Listener>(std::move(listener));
    channel.listeners.push_back(shared);
    // Letting go takes the lock, so no other thread is still inside the listener afterwards.
    return Subscription(shared.get(), [shared](void*) mutable {
        const std::scoped_lock releasing(GetChannel().mutex);
        shared.reset();
    });
}

void Log::EchoNothing() {
    const std::scoped_lock lock(GetChannel().mutex);
    GetChannel().echoing = false;
}

Log::Channel& Log::GetChannel() {
    static Channel channel;
    return channel;
}

}  // namespace Korvel
