#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace Korvel {

template <class Signature>
class FunctionRef;

/// A borrowed callable: the parameter type for a lambda that is only called before the function returns.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class F>
    requires std::is_invocable_r_v<Result, const F&, Args...> FunctionRef(const F& callable)
        : _callable(std::addressof(callable)), _invoke([](const void* erased, Args... args) {
              return static_cast<Result>((*static_cast<const F*>(erased))(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return _invoke(_callable, std::forward<Args>(args)...); }

private:
    const void* _callable;
    Result (*_invoke)(const void*, Args...);
};

}  // namespace Korvel
