#pragma once

#include <iterator>
#include <vector>

#include "foundation/containers/slot_array.h"

namespace Korvel {

/// A growable list for hot paths, whose storage is open so that large records can be filled in place.
///
/// The "Fast" operations move the count without clearing the slots they give up or hand out, so an old element can
/// come back into view. Indexes are checked against the capacity, not the count. Growing replaces `array`.
template <class T>
class ExposedList {
public:
    /// Walks by index up to the list's current count, so the loop's body may add and remove elements.
    template <class List>
    class Walker {
    public:
        using value_type = T;
        using difference_type = int;

        Walker() = default;
        explicit Walker(List& list) : _list(&list) {}

        auto& operator*() const { return _list->array[_index]; }
        int CurrentKey() const { return _index; }
        Walker& operator++() {
            ++_index;
            return *this;
        }
        Walker operator++(int) { return std::exchange(*this, ++Walker(*this)); }
        bool operator==(const Walker&) const = default;
        bool operator==(std::default_sentinel_t) const { return _index >= _list->Count(); }

    private:
        List* _list = nullptr;
        int _index = 0;
    };
    using Enumerator = Walker<ExposedList>;

    ExposedList() : ExposedList(4) {}
    explicit ExposedList(int capacity) : array(capacity) {}

    /// Adopts the slots as they are.
    void SetArray(SlotArray<T> slots, int count) {
        array = std::move(slots);
        _count = count;
    }

    int Count() const { return _count; }
    int Capacity() const { return array.Length(); }

    T& operator[](int index) { return array[index]; }
    const T& operator[](int index) const { return array[index]; }
    T& First() { return array[0]; }
    const T& First() const { return array[0]; }
    T& Last() { return array[_count - 1]; }
    const T& Last() const { return array[_count - 1]; }

    /// The elements, until the list next grows.
    std::span<T> Span() { return array.First(_count); }
    std::span<const T> Span() const { return array.First(_count); }
    std::vector<T> ToArray() const { return std::vector<T>(Span().begin(), Span().end()); }

    void Add(T value) { array[AddFast()] = std::move(value); }

    /// Claims the next slot as it is, and returns its index.
    int AddFast() {
        SetCountFast(_count + 1);
        return _count - 1;
    }

    void Insert(int index, T value) {
        if (index < 0 || index > _count) ThrowIndexOutOfRange(index, _count);
        for (int slot = AddFast(); slot > index; --slot) array[slot] = std::move(array[slot - 1]);
        array[index] = std::move(value);
    }

    void RemoveAt(int index) {
        for (int slot = index; slot < _count - 1; ++slot) array[slot] = std::move(array[slot + 1]);
        RemoveLast();
    }

    /// Fills the gap with the last element.
    T RemoveFast(int index) {
        Swap(index, _count - 1);
        return RemoveLast();
    }

    /// Fills the gap with the elements at the end, in their order.
    void RemoveRangeFast(int index, int count) {
        const int remaining = _count - count;
        for (int from = std::max(index + count, remaining); from < _count && count > 0; ++from) {
            array[index++] = std::move(array[from]);
        }
        ShrinkTo(remaining);
    }

    T RemoveLast() {
        T last = std::exchange(Last(), T());
        --_count;
        return last;
    }

    T RemoveLastFast() {
        T last = Last();
        --_count;
        return last;
    }

    /// Clears the slots it gives up, but not those it takes on. It grows already when `count` reaches the capacity.
    void SetCount(int count) {
        if (count >= Capacity()) array.Grow(count, _count);
        ShrinkTo(count);
        _count = count;
    }

    void SetCountFast(int count) {
        if (count > Capacity()) array.Grow(count, _count);
        _count = count;
    }

    void Clear() { ShrinkTo(0); }
    void ClearFast() { _count = 0; }

    /// Gives up the spare slots; false if there are none.
    bool Trim() {
        if (_count >= Capacity()) return false;
        array.Reallocate(_count, _count);
        return true;
    }

    void Reverse() { std::ranges::reverse(Span()); }
    void Swap(int i, int j) { std::swap(array[i], array[j]); }

    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    /// -1 when the value isn't there.
    int IndexOf(const T& value) const {
        const auto index = static_cast<int>(std::ranges::find(Span(), value) - Span().begin());
        return index < _count ? index : -1;
    }

    Enumerator begin() { return Enumerator(*this); }
    Walker<const ExposedList> begin() const { return Walker<const ExposedList>(*this); }
    std::default_sentinel_t end() const { return {}; }

    SlotArray<T> array;
    float lastSweepTime = 0.0f;  ///< For the owner's use; the list never touches it.

private:
    void ShrinkTo(int count) {
        while (_count > count) RemoveLast();
    }

    int _count = 0;
};

}  // namespace Korvel
