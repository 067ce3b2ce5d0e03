#pragma once

#include <vector>

#include "engine/core/error.h"

namespace Korvel {

/// A view of an array by index, read-only unless writing was allowed. It must not outlive the array.
template <class T>
class ArrayIndexer {
public:
    ArrayIndexer(std::vector<T>& array, bool writable) : _array(&array), _writable(writable) {}

    int Count() const { return static_cast<int>(_array->size()); }
    const T& operator[](int index) const { return _array->at(index); }

    void Set(int index, T value) const {
        if (!_writable) throw InvalidOperation("Write is not enabled for this property.");
        _array->at(index) = std::move(value);
    }

    auto begin() const { return _array->cbegin(); }
    auto end() const { return _array->cend(); }

private:
    std::vector<T>* _array;
    bool _writable;
};

}  // namespace Korvel
