#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace Korvel {

/// Handlers called in the order they subscribed.
///
/// Raising works on a snapshot, so a handler may subscribe, unsubscribe, or destroy the event's owner. Handlers whose
/// owner is gone drop out by themselves. Raising never allocates.
template <class... Args>
class Event {
public:
    using Handler = Callback<void(Args...)>;

    void operator+=(Handler handler) {
        Handlers& handlers = Edit();
        std::erase_if(handlers, [](const Handler& each) { return !each; });
        if (handler) handlers.push_back(std::move(handler));
    }

    /// Removes the latest subscription of an equal handler, if there is one.
    void operator-=(const Handler& handler) {
        if (!_handlers) return;
        Handlers& handlers = Edit();
        const auto latest = std::find(handlers.rbegin(), handlers.rend(), handler);
        if (latest != handlers.rend()) handlers.erase(std::prev(latest.base()));
    }

    /// Subscribes `handler`, replacing an earlier subscription of it.
    void SubscribeOnce(const Handler& handler) {
        *this -= handler;
        *this += handler;
    }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const Handlers> snapshot = _handlers) {
            for (const Handler& handler : *snapshot) handler(args...);
        }
    }

    /// Forgets the handlers, then calls them.
    void RaiseAndClear(Args... args) { std::exchange(*this, {})(args...); }

    void Clear() { _handlers.reset(); }

    bool HasHandlers() const {
        return _handlers && std::ranges::any_of(*_handlers, [](const Handler& each) { return bool(each); });
    }

private:
    using Handlers = std::vector<Handler>;

    /// The list, copied first if a raise in progress shares it.
    Handlers& Edit() {
        if (_handlers.use_count() != 1) _handlers = std::make_shared<Handlers>(_handlers ? *_handlers : Handlers());
        return *_handlers;
    }

    std::shared_ptr<Handlers> _handlers;
};

}  // namespace Korvel
