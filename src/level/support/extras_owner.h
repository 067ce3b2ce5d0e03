#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/value.h"

namespace Korvel::Core {

/// Values by key, where a key is a short string or a `typeid`.
using ExtraMap = OrderedMap<Value, Value>;

/// The registry through which the parts of a level, or of the whole game, find each other's services and values.
///
/// What is looked up is a `Ref<T>` for an object or an interface, a `std::shared_ptr<T>` for an object that the
/// registry keeps alive, a `Value`, or a plain value.
class ExtrasOwner {
public:
    void SetExtra(const Value& key, Value extra) { _extras[key] = std::move(extra); }

    /// Whether the key is there, even if its value is of another type: `extra` is then none.
    template <class T>
    bool TryGetExtra(const Value& key, T& extra) const {
        const Value* stored = _extras.Find(key);
        Extract(stored ? *stored : Value(), extra);
        return stored != nullptr;
    }
    /// The object under `key`; absent when there is none or it is no `T`.
    template <class T>
    Ref<T> GetExtra(const Value& key) const {
        const Value* stored = _extras.Find(key);
        return stored ? stored->AsRef<T>() : nullptr;
    }
    /// Finds the earliest value of that type.
    template <class T>
    bool TryGetExtraByType(T& extra) const {
        extra = T();
        for (const auto& [key, stored] : _extras) {
            if (Extract(stored, extra)) return true;
        }
        return false;
    }
    /// Removes the entry whatever its type, and returns its value if that is a `T`.
    template <class T = Value>
    T RemoveExtra(const Value& key) {
        T extra{};
        TryGetExtra(key, extra);
        _extras.Remove(key);
        return extra;
    }

protected:
    ~ExtrasOwner() = default;

    void ReplaceExtras(ExtraMap extras) { _extras = std::move(extras); }

private:
    template <class T>
    static bool Extract(const Value& stored, Ref<T>& extra) {
        return static_cast<bool>(extra = stored.AsRef<T>());
    }
    template <class T>
    static bool Extract(const Value& stored, std::shared_ptr<T>& extra) {
        return static_cast<bool>(extra = stored.AsShared<T>());
    }
    static bool Extract(const Value& stored, Value& extra) { return !(extra = stored).IsNone(); }
    template <class T>
    static bool Extract(const Value& stored, T& extra) {
        const T* plain = stored.TryAs<T>();
        extra = plain ? *plain : T();
        return plain != nullptr;
    }

    ExtraMap _extras;
};

}  // namespace Korvel::Core
