#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Korvel {

template <class T>
class Fields;

/// A map from integers to values, kept as one open array of pairs that its owner can walk and store directly.
/// Keys are ordered as unsigned numbers, so -1 comes last.
template <class T>
class ExposedSortedList {
public:
    struct Pair {
        static void Describe(Fields<Pair>& fields) { fields.Add("key", &Pair::key).Add("value", &Pair::value); }

        int key = 0;
        T value{};
    };

    ExposedSortedList() : array(4) {}
    /// Adopts the pairs as they are, so they must be in order already.
    explicit ExposedSortedList(std::vector<Pair> sortedArray) : array(std::move(sortedArray)), _count(Capacity()) {}

    int Count() const { return _count; }
    int Capacity() const { return static_cast<int>(array.size()); }

    void SetCapacity(int capacity) {
        if (capacity < _count) throw std::out_of_range("The capacity can't be less than the count.");
        array.resize(_count);
        array.resize(capacity);
    }

    void Add(int key, T value) {
        const int index = GetIndex(key);
        if (index >= 0) throw std::invalid_argument("The key is already present in the list.");
        if (_count == Capacity()) Grow(_count + 1);
        array.at(_count++) = {key, std::move(value)};
        std::rotate(begin() + ~index, end() - 1, end());
    }

    /// The key's position, or else the complement of where it would go, which is negative.
    int GetIndex(int key) const {
        const auto order = [](const Pair& pair) { return static_cast<std::uint32_t>(pair.key); };
        const auto found = std::ranges::lower_bound(*this, static_cast<std::uint32_t>(key), {}, order);
        const auto index = static_cast<int>(found - begin());
        return found != end() && found->key == key ? index : ~index;
    }

    /// The value of a key that must be there.
    T& operator[](int key) { return array.at(GetIndex(key)).value; }
    const T& operator[](int key) const { return array.at(GetIndex(key)).value; }

    /// The value of a key, or null.
    const T* TryGetValue(int key) const {
        const int index = GetIndex(key);
        return index >= 0 ? &array[index].value : nullptr;
    }

    void Trim() { SetCapacity(_count); }

    void Clear() {
        std::ranges::fill(*this, Pair());
        _count = 0;
    }

    /// These two leave the pairs as they are.
    void ClearFast() { _count = 0; }
    void SetCountFast(int count) {
        if (count < 0) throw std::out_of_range("The count can't be negative.");
        if (count >= Capacity()) Grow(count);
        _count = count;
    }

    auto begin() { return array.begin(); }
    auto end() { return begin() + std::min(_count, Capacity()); }
    auto begin() const { return array.begin(); }
    auto end() const { return begin() + std::min(_count, Capacity()); }

    std::vector<Pair> array;  ///< The first `Count` pairs are in use.

private:
    void Grow(int needed) { SetCapacity(std::max(needed, array.empty() ? 4 : 2 * Capacity())); }

    int _count = 0;
};

}  // namespace Korvel
