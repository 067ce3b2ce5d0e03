#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/error.h"
#include "engine/core/object.h"

namespace Korvel {

[[noreturn]] void ThrowAbsentReference();

/// A weak, nullable reference to an `Object`, or to an interface that one implements.
///
/// It reads as absent once the target is destroyed, and using an absent one throws. Two references are equal when
/// they were made from the same object, destroyed or not. `T` may be incomplete where a reference is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target) {
        if (target) _lifeline = AsObject(*target).GetLifeline();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(std::addressof(target)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : _target(other.Get()), _lifeline(other.GetLifeline()) {}

    explicit operator bool() const { return _lifeline.Target() != nullptr; }
    /// Whether it once had a target that has since been destroyed; a reference that never had one wasn't.
    bool IsDestroyed() const { return _lifeline.IsTied() && !_lifeline.Target(); }
    /// The target, or null when absent. Don't keep it beyond the call.
    T* Get() const { return _lifeline.Target() ? _target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_lifeline.Target()) ThrowAbsentReference();
        return _target;
    }

    /// The target as a `U`; absent when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(_lifeline.Target());
    }
    /// The target as a `U`. Absent stays absent; a target of another type throws.
    template <class U>
    Ref<U> Cast() const {
        Ref<U> result = As<U>();
        if (Object* target = _lifeline.Target(); target && !result) throw InvalidCast(typeid(*target), typeid(U));
        return result;
    }

    const Lifeline& GetLifeline() const { return _lifeline; }

    bool operator==(const Ref& other) const { return _lifeline == other._lifeline; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _lifeline == other.GetLifeline();
    }
    /// Ambiguous for a destroyed target: test the reference itself instead.
    bool operator==(std::nullptr_t) const = delete;

private:
    template <class U>
    static const Object& AsObject(const U& target) {
        return dynamic_cast<const Object&>(target);
    }

    T* _target = nullptr;
    Lifeline _lifeline;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace Korvel

template <class T>
struct std::hash<Korvel::Ref<T>> {
    std::size_t operator()(const Korvel::Ref<T>& ref) const { return ref.GetLifeline().Id(); }
};
