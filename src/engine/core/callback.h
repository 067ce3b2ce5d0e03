#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <tuple>
#include <type_traits>

#include "engine/core/ref.h"

namespace Korvel {

/// A callable with its owner, as made by `Bind`; converts to any `Callback` that it fits.
template <class F>
struct Bound {
    Lifeline owner;
    F callable;
};

namespace Detail {

template <class T, class Method>
struct MethodCall {
    template <class... Args>
    auto operator()(Args&&... args) const
        -> decltype((std::declval<T*>()->*std::declval<Method>())(std::forward<Args>(args)...)) {
        return (self->*method)(std::forward<Args>(args)...);
    }

    T* self;
    Method method;
};

/// Calls `callable` with as many of the leading arguments as it takes.
template <class F, class... Args>
decltype(auto) CallWithLeading(F& callable, Args&&... args) {
    if constexpr (std::is_invocable_v<F&, Args...> || sizeof...(Args) == 0) {
        return callable(std::forward<Args>(args)...);
    } else {
        return [&]<std::size_t... I>(std::index_sequence<I...>, [[maybe_unused]] auto all)->decltype(auto) {
            return CallWithLeading(callable, std::get<I>(std::move(all))...);
        }
        (std::make_index_sequence<sizeof...(Args) - 1>(), std::forward_as_tuple(std::forward<Args>(args)...));
    }
}

}  // namespace Detail

/// Binds a method or a lambda to its owner: the callback does nothing once the owner is gone.
template <class T, class F>
auto Bind(T* owner, F callable) {
    const Lifeline& lifeline = dynamic_cast<const Object&>(*owner).GetLifeline();
    if constexpr (std::is_member_function_pointer_v<F>) {
        return Bound<Detail::MethodCall<T, F>>{lifeline, {owner, callable}};
    } else {
        return Bound<F>{lifeline, std::move(callable)};
    }
}

template <class T, class F>
auto Bind(const Ref<T>& owner, F callable) {
    return Bind(&*owner, std::move(callable));
}

/// A callback with no owner, for a lambda whose captures are sure to outlive it.
template <class F>
Bound<F> Unbound(F callable) {
    return {{}, std::move(callable)};
}

template <class Signature>
class Callback;

/// A copyable function bound to an owner.
///
/// Calling an empty one, or one whose owner is gone, does nothing and gives a default result. The callable may leave
/// out trailing parameters, and stays alive through its call even if it overwrites this callback. Methods and small
/// lambdas of plain captures never allocate. Two callbacks are equal when owner and method are.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    Callback(Bound<F> bound) : _owner(std::move(bound.owner)), _invoke(&Invoke<F>) {
        if constexpr (FitsInline<F>) {
            if constexpr (!std::is_empty_v<F>) std::memcpy(_inline.data(), &bound.callable, sizeof(F));
        } else {
            _boxed = std::make_shared<F>(std::move(bound.callable));
        }
    }

    /// Whether a call would do anything.
    explicit operator bool() const { return _invoke && (!_owner.IsTied() || _owner.Target()); }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        return _invoke(*this, std::forward<Args>(args)...);
    }

    Ref<Object> Owner() const { return _owner.Target(); }

    bool operator==(const Callback&) const = default;

private:
    using Storage = std::array<std::byte, 3 * sizeof(void*)>;

    /// Inline callables are copied for each call, so they must not have state of their own to change.
    template <class F>
    static constexpr bool FitsInline =
        // NOLINTNEXTLINE(misc-redundant-expression): only looks constant in an instantiation where both sizes match.
        sizeof(F) <= sizeof(Storage) &&
        alignof(F) <= alignof(void*) && std::is_trivially_copy_constructible_v<F>&& std::is_trivially_destructible_v<F>;

    template <class F>
    static Result Invoke(const Callback& self, Args... args) {
        if constexpr (FitsInline<F>) {
            alignas(void*) const Storage copy = self._inline;
            const F& callable = *std::launder(reinterpret_cast<const F*>(copy.data()));
            return static_cast<Result>(Detail::CallWithLeading(callable, std::forward<Args>(args)...));
        } else {
            const std::shared_ptr<void> keepAlive = self._boxed;
            F& callable = *static_cast<F*>(keepAlive.get());
            return static_cast<Result>(Detail::CallWithLeading(callable, std::forward<Args>(args)...));
        }
    }

    Lifeline _owner;
    Result (*_invoke)(const Callback&, Args...) = nullptr;
    Storage _inline {};
    std::shared_ptr<void> _boxed;
};

/// Empties a one-shot callback and returns what it held, so that the call may store the next one.
template <class Signature>
Callback<Signature> Take(Callback<Signature>& callback) {
    return std::exchange(callback, nullptr);
}

}  // namespace Korvel
