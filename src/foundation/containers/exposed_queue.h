#pragma once

#include <ranges>

#include "engine/core/error.h"
#include "foundation/containers/slot_array.h"

namespace Korvel {

/// A first-in, first-out ring whose storage is open, so that queued records can be changed in place.
/// A position counts from the oldest element; an array index is a slot of `array`, and holds until the next `Enqueue`.
template <class T>
class ExposedQueue {
public:
    ExposedQueue() : ExposedQueue(4) {}
    explicit ExposedQueue(int capacity) : array(capacity) {}

    int Count() const { return _size; }
    /// The array index of the oldest element.
    int Head() const { return _head; }
    /// The array index of the newest element.
    int TailIndex() const { return _head + _size == 0 ? array.Length() - 1 : ToArrayIndex(_size - 1); }

    int ToArrayIndex(int position) const {
        const int index = _head + position;
        return index >= array.Length() ? index - array.Length() : index;
    }

    T& operator[](int position) { return array[ToArrayIndex(position)]; }
    const T& operator[](int position) const { return array[ToArrayIndex(position)]; }

    void Enqueue(T item) {
        if (_size == array.Length()) SetCapacity(std::max(2 * _size, _size + 4));
        (*this)[_size++] = std::move(item);
    }

    T Dequeue() {
        T oldest = std::exchange(Peek(), T());
        _head = ToArrayIndex(1);
        --_size;
        return oldest;
    }

    T& Peek() {
        if (_size == 0) throw InvalidOperation("The queue is empty.");
        return array[_head];
    }

    void Clear() {
        while (_size > 0) Dequeue();
        _head = 0;
    }

    /// Gives up the spare slots if they are more than a tenth of the storage.
    void TrimExcess() {
        if (_size < static_cast<int>(array.Length() * 0.9)) SetCapacity(_size);
    }

    struct ArrayIndexOf {
        int operator()(int position) const { return queue->ToArrayIndex(position); }
        const ExposedQueue* queue;
    };
    struct IsQueued {
        bool operator()(int position) const { return position < queue->Count(); }
        const ExposedQueue* queue;
    };
    /// A range of the array indexes of the elements, from the oldest to the newest. It reads the count at each step,
    /// so it also visits what is enqueued while it runs.
    using IndexEnumerator = decltype(std::views::iota(0) | std::views::take_while(std::declval<IsQueued>()) |
                                     std::views::transform(std::declval<ArrayIndexOf>()));
    /// The array indexes of the elements queued now, from the newest to the oldest.
    using ReversedIndexEnumerator =
        decltype(std::views::iota(0, 0) | std::views::reverse | std::views::transform(std::declval<ArrayIndexOf>()));

    IndexEnumerator GetIndexEnumerator() const {
        return std::views::iota(0) | std::views::take_while(IsQueued{this}) | std::views::transform(ArrayIndexOf{this});
    }
    ReversedIndexEnumerator GetReversedIndexEnumerator() const {
        return std::views::iota(0, _size) | std::views::reverse | std::views::transform(ArrayIndexOf{this});
    }

    SlotArray<T> array;

private:
    void SetCapacity(int capacity) {
        std::rotate(array.begin(), array.begin() + _head, array.end());
        array.Reallocate(capacity, _size);
        _head = 0;
    }

    int _head = 0;
    int _size = 0;
};

}  // namespace Korvel
