#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>

namespace Korvel {

[[noreturn]] void ThrowIndexOutOfRange(int index, int length);

/// The open storage of the exposed containers: a run of slots whose every index is checked. Unlike a vector, it holds
/// real `bool`s.
template <class T>
class SlotArray {
public:
    SlotArray() = default;
    explicit SlotArray(int length) : _length(length) {
        if (length < 0) ThrowIndexOutOfRange(length, 0);
        if (length > 0) _slots = std::make_unique<T[]>(static_cast<std::size_t>(length));
    }
    SlotArray(std::span<const T> values) : SlotArray(static_cast<int>(values.size())) {
        std::ranges::copy(values, begin());
    }
    SlotArray(std::initializer_list<T> values) : SlotArray(std::span(values.begin(), values.size())) {}

    SlotArray(const SlotArray& other) : SlotArray(std::span(other.begin(), other.end())) {}
    SlotArray(SlotArray&& other) noexcept : _slots(std::move(other._slots)), _length(std::exchange(other._length, 0)) {}
    SlotArray& operator=(SlotArray other) noexcept {
        std::swap(_slots, other._slots);
        std::swap(_length, other._length);
        return *this;
    }

    int Length() const { return _length; }

    T& operator[](int index) { return _slots[Checked(index)]; }
    const T& operator[](int index) const { return _slots[Checked(index)]; }

    /// The first `count` slots.
    std::span<T> First(int count) { return {begin(), count == 0 ? 0 : Checked(count - 1) + 1}; }
    std::span<const T> First(int count) const { return {begin(), count == 0 ? 0 : Checked(count - 1) + 1}; }

    /// Replaces the storage with `length` slots, of which the first `kept` carry over and the rest are fresh.
    void Reallocate(int length, int kept) {
        SlotArray replacement(length);
        std::ranges::move(First(kept), replacement.First(kept).begin());
        *this = std::move(replacement);
    }

    /// Doubles the length, or starts at 4, and goes further if `needed` asks for it.
    void Grow(int needed, int kept) { Reallocate(std::max(needed, _length == 0 ? 4 : 2 * _length), kept); }

    T* begin() { return _slots.get(); }
    T* end() { return begin() + _length; }
    const T* begin() const { return _slots.get(); }
    const T* end() const { return begin() + _length; }

private:
    std::size_t Checked(int index) const {
        if (index < 0 || index >= _length) ThrowIndexOutOfRange(index, _length);
        return static_cast<std::size_t>(index);
    }

    std::unique_ptr<T[]> _slots;
    int _length = 0;
};

}  // namespace Korvel
