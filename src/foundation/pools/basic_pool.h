#pragma once

#include <memory>
#include <vector>

namespace Korvel {

/// A stack of idle records, or of objects held by `shared_ptr`. Nothing is reset on the way in or out.
template <class T>
class BasicPool {
public:
    /// The one released last, or else a new one.
    T Get() {
        if (stack.empty()) return Create();
        T item = std::move(stack.back());
        stack.pop_back();
        return item;
    }

    void Release(T item) { stack.push_back(std::move(item)); }

    std::vector<T> stack;

private:
    static T Create() {
        if constexpr (requires { typename T::weak_type; }) {
            return std::make_shared<typename T::element_type>();
        } else {
            return T();
        }
    }
};

}  // namespace Korvel
