/*
 * Keeps the entries in a vector, in the order they were added, and beside it a hash index from
 * each key to its entry's place. Lookups go through the index and iteration through the vector.
 * The two must change together: every key has exactly one entry, and its stored position is that
 * entry's current index.
 */
#pragma once

#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Korvel {

/// A hash map that iterates in insertion order, for wherever order can be seen. Erasing takes linear time, and
/// inserting may move the values.
template <class Key, class T>
class OrderedMap {
public:
    using Entry = std::pair<Key, T>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        // A repeated key keeps its first place but takes its last value: {a, 1}, {b, 2}, {a, 3}
        // gives a = 3, then b = 2.
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    /// The value under `key`, or null.
    T* Find(const Key& key) { return const_cast<T*>(std::as_const(*this).Find(key)); }
    const T* Find(const Key& key) const {
        const auto position = _positions.find(key);
        // The pointer leads into the vector, so adding or removing entries may invalidate it.
        return position == _positions.end() ? nullptr : &_entries[position->second].second;
    }
    bool Contains(const Key& key) const { return _positions.contains(key); }

    T& At(const Key& key) { return const_cast<T&>(std::as_const(*this).At(key)); }
    const T& At(const Key& key) const {
        if (const T* value = Find(key)) return *value;
        throw std::out_of_range("The given key is not in the map.");
    }

    /// The value under `key`, added with its default when missing.
    T& operator[](const Key& key) {
        // The size before the append is the index that the new entry will get. For a known key,
        // `try_emplace` leaves the stored position alone.
        const auto [position, isNew] = _positions.try_emplace(key, _entries.size());
        if (isNew) _entries.emplace_back(key, T());
        return _entries[position->second].second;
    }

    /// Adds a key that must be new.
    T& Add(const Key& key, T value) {
        if (Contains(key)) throw std::invalid_argument("The map already has an entry with this key.");
        _positions.emplace(key, _entries.size());
        return _entries.emplace_back(key, std::move(value)).second;
    }

    bool Remove(const Key& key) {
        const auto found = _positions.find(key);
        if (found == _positions.end()) return false;
        // Copied out first, because erasing from the index invalidates `found`.
        const std::size_t removed = found->second;
        _positions.erase(found);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(removed));
        // Entries behind the gap have moved down by one. Removing b from a = 0, b = 1, c = 2 must
        // leave c at 1.
        for (auto& [other, position] : _positions) {
            if (position > removed) --position;
        }
        return true;
    }

    void Clear() {
        _entries.clear();
        _positions.clear();
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    // Values may be changed while iterating, but a key must stay as it is, since the index would
    // still hold the old one.
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    // Order counts: the same entries added in another order compare unequal. The positions follow
    // from the entries and need no comparison.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<Entry> _entries;
    std::unordered_map<Key, std::size_t> _positions;
};

}  // namespace Korvel
