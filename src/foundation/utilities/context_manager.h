#pragma once

#include <unordered_map>

#include "engine/core/ref.h"

namespace Korvel {

/// A current context that an owner can replace for a while, and then bring back the one it replaced.
template <class T>
class ContextManager {
public:
    Ref<T> Current() const { return _current; }
    void SetCurrent(Ref<T> context) { _current = std::move(context); }

    void PushContext(const Ref<Object>& owner, Ref<T> context) {
        _replaced[owner] = std::exchange(_current, std::move(context));
    }

    /// Makes current the context that `owner` last replaced, or none.
    void GetContext(const Ref<Object>& owner) {
        const auto replaced = _replaced.find(owner);
        _current = replaced != _replaced.end() ? replaced->second : nullptr;
    }

private:
    std::unordered_map<Ref<Object>, Ref<T>> _replaced;
    Ref<T> _current;
};

}  // namespace Korvel
