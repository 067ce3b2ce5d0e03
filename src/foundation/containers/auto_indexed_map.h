#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/core/fields/text_node.h"

namespace Korvel {

/// A walk over the occupied slots of a map, showing each through `View`. It is its own iterator.
template <class Map, class View>
class OccupiedSlots {
public:
    OccupiedSlots(Map& map, View view) : _map(&map), _view(view) {}

    OccupiedSlots begin() const { return ++OccupiedSlots(*this); }
    std::default_sentinel_t end() const { return {}; }

    decltype(auto) operator*() const { return _view(*_map, _key); }
    OccupiedSlots& operator++() {
        do {
            ++_key;
        } while (_key < _map->Capacity() && !_map->ContainsKey(_key));
        return *this;
    }
    bool operator==(std::default_sentinel_t) const { return _key >= _map->Capacity(); }

private:
    Map* _map;
    View _view;
    int _key = -1;
};

/// A sparse slot map that hands out the lowest free key. Free slots are stored too, so keys survive saving, and data
/// can refer to an element by a plain integer. In text it is an array in which null marks a free slot.
template <class T>
class AutoIndexedMap {
public:
    static void Describe(Fields<AutoIndexedMap>& fields) {
        fields.Add("_elements", &AutoIndexedMap::_elements)
            .Add("_existences", &AutoIndexedMap::_existences)
            .Add("_nextIndex", &AutoIndexedMap::_nextIndex)
            .Add("_count", &AutoIndexedMap::_count)
            .AfterRead(&AutoIndexedMap::CheckConsistency)
            .ReadWith(&ReadSlots);
    }

    /// Stores `element` in the lowest free slot and returns its key.
    int AddElement(T element) {
        const int key = _nextIndex;
        if (key == Capacity()) AppendFreeSlot();
        _elements[key] = std::move(element);
        _existences[key] = true;
        ++_count;
        while (ContainsKey(_nextIndex)) ++_nextIndex;
        return key;
    }

    bool RemoveElement(int key) {
        if (!ContainsKey(key)) return false;
        _existences[key] = false;
        --_count;
        _nextIndex = std::min(_nextIndex, key);
        _elements[key] = T();
        return true;
    }

    bool RemoveByValue(const T& value) { return RemoveElement(KeyOf(value)); }

    T& operator[](int key) { return const_cast<T&>(std::as_const(*this)[key]); }
    const T& operator[](int key) const {
        if (!ContainsKey(key)) throw std::out_of_range("There is no such key in map.");
        return _elements[key];
    }

    void Set(int key, T element) {
        if (!ContainsKey(key)) throw std::out_of_range("Set only works if there is already an element at given index");
        _elements[key] = std::move(element);
    }

    /// The element, or null. Adding may move it.
    T* TryGetElement(int key) { return ContainsKey(key) ? &_elements[key] : nullptr; }
    const T* TryGetElement(int key) const { return ContainsKey(key) ? &_elements[key] : nullptr; }

    bool ContainsKey(int key) const { return key >= 0 && key < Capacity() && _existences[key]; }
    bool ContainsValue(const T& element) const { return KeyOf(element) >= 0; }

    /// The smallest key of an equal element, or -1.
    int KeyOf(const T& element) const {
        for (int key = 0; key < Capacity(); ++key) {
            if (_existences[key] && _elements[key] == element) return key;
        }
        return -1;
    }

    /// The key of the element at a position in key order, or -1.
    int IndexToKey(int index) const {
        for (int key = 0; key < Capacity(); ++key) {
            if (_existences[key] && index-- == 0) return key;
        }
        return -1;
    }

    /// The largest key, or -1.
    int MaxIndex() const {
        int key = Capacity() - 1;
        while (key >= 0 && !_existences[key]) --key;
        return key;
    }

    int Count() const { return _count; }
    /// The number of slots, occupied or free.
    int Capacity() const { return static_cast<int>(_existences.size()); }

    /// Drops the free slots after the last element.
    void Trim() {
        _elements.resize(MaxIndex() + 1);
        _existences.resize(_elements.size());
    }

    void Clear() { *this = {}; }

    /// Ranges in key order. They allocate nothing, and elements may come and go during a walk.
    auto Keys() const {
        return OccupiedSlots(*this, [](auto&, int key) { return key; });
    }
    auto Values() { return OccupiedSlots(*this, ValueAt); }
    auto Values() const { return OccupiedSlots(*this, ValueAt); }
    auto Pairs() { return OccupiedSlots(*this, PairAt); }
    auto Pairs() const { return OccupiedSlots(*this, PairAt); }
    auto GetKeyEnumerator() const { return Keys(); }
    auto GenericEnumerator() const { return Values(); }
    auto GetEnumerator() const { return Values(); }
    auto GetPairEnumerator() const { return Pairs(); }

private:
    static constexpr auto ValueAt = [](auto& map, int key) -> auto& { return map[key]; };
    static constexpr auto PairAt = [](auto& map, int key) { return std::pair<int, decltype(map[key])>(key, map[key]); };

    void AppendFreeSlot() {
        _elements.emplace_back();
        _existences.push_back(false);
    }

    int CountOccupied() const { return Capacity() - static_cast<int>(std::ranges::count(_existences, 0)); }
    int LowestFreeKey() const { return static_cast<int>(std::ranges::find(_existences, 0) - _existences.begin()); }

    void CheckConsistency() const {
        if (_elements.size() != _existences.size() || _count != CountOccupied() || _nextIndex != LowestFreeKey()) {
            throw std::invalid_argument("The stored map's slots, count and next index disagree.");
        }
    }

    static void ReadSlots(AutoIndexedMap& map, const TextNode& text) {
        map.Clear();
        for (const TextNode& slot : text.Items()) {
            map.AppendFreeSlot();
            if (slot.IsNull()) continue;
            slot.Read(map._elements.back());
            map._existences.back() = true;
        }
        map._count = map.CountOccupied();
        map._nextIndex = map.LowestFreeKey();
    }

    std::vector<T> _elements;
    std::vector<std::uint8_t> _existences;
    int _nextIndex = 0;  ///< The lowest free slot, or the capacity.
    int _count = 0;
};

}  // namespace Korvel
