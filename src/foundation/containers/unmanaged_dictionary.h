#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

namespace Korvel {

/// Compares and hashes a plain record by its bytes. Padding counts, so zero a record that has any before filling it.
template <class T>
requires std::is_trivially_copyable_v<T>
struct UnmanagedStructComparer {
    static bool Equals(const T& x, const T& y) { return std::memcmp(&x, &y, sizeof(T)) == 0; }

    static int GetHashCode(const T& record) {
        std::uint32_t hash = 0;
        for (const std::byte byte : std::as_bytes(std::span(&record, 1)))
            hash = hash * 807403 + std::to_integer<std::uint32_t>(byte);
        return static_cast<int>(hash);
    }
};

/// A hash table for plain records, whose keys are compared as raw bytes. Colliding entries are chained through their
/// slots; a new entry takes the lowest free slot, and entries come in slot order.
template <class K, class V>
class UnmanagedDictionary {
public:
    /// A view of one entry, good until the next insertion or its own removal.
    struct KeyValuePair {
        const K& key;
        V& value;
    };

    explicit UnmanagedDictionary(int bucketCount = 1, float maxLoadFactor = 1.0f) : _maxLoadFactor(maxLoadFactor) {
        if (bucketCount <= 0) throw std::out_of_range("Capacity must be positive");
        _buckets.assign(bucketCount, None);
        _elements.resize(bucketCount);
    }

    int Count() const { return _count; }
    int BucketCount() const { return static_cast<int>(_buckets.size()); }

    V& operator[](const K& key) {
        if (const auto pair = TryGet(key)) return pair->value;
        throw std::out_of_range("Key does not exist in the collection.");
    }

    void Add(const K& key, V value) {
        if (Contains(key))
            throw std::invalid_argument("An element with the same key already exists in the collection.");
        Insert(key, value);
    }

    void Set(const K& key, V newValue) {
        if (const auto pair = TryGet(key)) {
            pair->value = newValue;
        } else {
            Insert(key, newValue);
        }
    }

    std::optional<KeyValuePair> TryGet(const K& key) {
        const int slot = LinkTo(*this, key);
        return slot == None ? std::nullopt : std::optional(_elements[slot].View());
    }

    bool Contains(const K& key) const { return LinkTo(*this, key) != None; }

    bool Remove(const K& key) {
        int& link = LinkTo(*this, key);
        if (link == None) return false;
        _lowestFree = std::min(_lowestFree, link);
        Element& removed = _elements[link];
        link = removed.next;
        removed = {};
        --_count;
        return true;
    }

    void Clear() {
        std::ranges::fill(_elements, Element());
        std::ranges::fill(_buckets, None);
        _count = _lowestFree = 0;
    }

    /// A range of `KeyValuePair`.
    auto GetEnumerator() {
        return _elements | std::views::filter(&Element::used) | std::views::transform(&Element::View);
    }

private:
    using Comparer = UnmanagedStructComparer<K>;
    static constexpr int None = -1;

    struct Element {
        KeyValuePair View() { return {key, value}; }

        bool used = false;
        int next = None;
        K key{};
        V value{};
    };

    int BucketOf(const K& key) const {
        return static_cast<int>(std::abs(std::int64_t{Comparer::GetHashCode(key)}) % BucketCount());
    }

    /// The bucket head or `next` that leads to the key's slot; without such a slot, the open end of the key's chain.
    static auto& LinkTo(auto& self, const K& key) {
        auto* link = &self._buckets[self.BucketOf(key)];
        while (*link != None && !Comparer::Equals(self._elements[*link].key, key)) link = &self._elements[*link].next;
        return *link;
    }

    void Insert(const K& key, const V& value) {
        const bool collides = _buckets[BucketOf(key)] != None;
        const int slot = TakeFreeSlot();
        std::memcpy(&_elements[slot].key, &key, sizeof(K));  // An assignment needn't copy the padding.
        _elements[slot].value = value;
        Link(slot);
        if (collides && _maxLoadFactor < static_cast<float>(_count / BucketCount())) DoubleBuckets();
    }

    int TakeFreeSlot() {
        if (_count == std::ssize(_elements)) _elements.resize(2 * _elements.size());
        while (_elements[_lowestFree].used) ++_lowestFree;
        _elements[_lowestFree].used = true;
        ++_count;
        return _lowestFree;
    }

    void Link(int slot) {
        _elements[slot].next = None;
        LinkTo(*this, _elements[slot].key) = slot;
    }

    void DoubleBuckets() {
        _buckets.assign(2 * _buckets.size(), None);
        for (int slot = 0; slot < std::ssize(_elements); ++slot) {
            if (_elements[slot].used) Link(slot);
        }
    }

    std::vector<int> _buckets;
    std::vector<Element> _elements;
    int _count = 0;
    int _lowestFree = 0;  ///< No slot below this one is free.
    float _maxLoadFactor;
};

}  // namespace Korvel
