#pragma once

#include <array>
#include <span>
#include <stdexcept>

#include "engine/core/error.h"
#include "engine/core/world.h"

namespace Korvel {

/// The results of a physics query, in a buffer that all lists of the type `List` share. A list is valid only until the
/// next one of its type is made; results beyond the buffer's capacity are lost.
template <class List, class Result>
class QueryList {
public:
    static constexpr int Capacity = 50;

    /// Invalidates the present list.
    static int NextRequest() { return ++World::Get<Shared>().currentRequest; }

    int Count() const { return _count; }

    const Result& operator[](int index) const {
        if (_requestId != World::Get<Shared>().currentRequest) {
            throw InvalidOperation("This instance of " + std::string(List::FullName) + " is invalidated.");
        }
        if (index < 0 || index >= _count || index >= Capacity)
            throw std::out_of_range("Specified index must be smaller than Count.");
        return SharedBuffer()[index];
    }

protected:
    explicit QueryList(int count) : _count(count), _requestId(NextRequest()) {}

    static std::span<Result> SharedBuffer() { return World::Get<Shared>().buffer; }

private:
    struct Shared {
        int currentRequest = 0;
        std::array<Result, Capacity> buffer;
    };

    int _count;
    int _requestId;
};

}  // namespace Korvel
