#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace Korvel {

/// A key with more or fewer components than its `MultiKeyDictionary` takes.
class KeyCountMismatchException : public std::exception {};

namespace Detail {

/// A dictionary whose key is a collection of components. The collections are recycled, so that a look-up allocates
/// nothing, and an entry keeps the collection its key was built in. `Rules` says how components make up a key. Entries
/// come in no particular order.
template <class TKey, class TValue, class Rules>
class CompositeKeyDictionary {
public:
    using Components = std::vector<TKey>;

    struct Pair {
        Components key;
        TValue value;
    };

    /// A key under construction. It must not outlive its dictionary, and can't be used once it is disposed or added.
    /// It moves rather than copies, so that its collection has one owner.
    class Key {
    public:
        Key(Key&& other) noexcept : _owner(other._owner), _components(std::exchange(other._components, std::nullopt)) {}

        Key& AddKey(TKey component) & {
            Rules::Append(Live(), std::move(component));
            return *this;
        }
        /// Keeps a chain on a fresh key an rvalue, so that it can end in `Add`.
        Key AddKey(TKey component) && { return std::move(AddKey(std::move(component))); }

        /// Stores `value` under this key. The entry takes the key's collection over, so the key is spent. An equal key
        /// already stored fails, and then this key keeps its collection.
        void Add(TValue value) && {
            if (_owner->_pairs.contains(Checked())) {
                throw std::invalid_argument("The dictionary already has an entry with this key.");
            }
            _owner->_pairs.insert(Pair{std::move(Live()), std::move(value)});
            _components.reset();
        }

        std::optional<TValue> TryGet(bool disposeKey) {
            const auto found = Find(disposeKey);
            return found == _owner->end() ? std::nullopt : std::optional(found->value);
        }

        bool Contains(bool disposeKey) { return Find(disposeKey) != _owner->end(); }

        bool Remove(bool disposeKey) {
            const auto found = Find(disposeKey);
            if (found == _owner->end()) return false;
            _owner->RemoveAndRecycle(found);
            return true;
        }

        /// Hands the collection back for a later key to use.
        void Dispose() {
            _owner->_keyCache.push_back(std::move(Live()));
            _components.reset();
        }

    private:
        friend CompositeKeyDictionary;

        Key(CompositeKeyDictionary& owner, Components empty) : _owner(&owner), _components(std::move(empty)) {}

        Components& Live() {
            if (!_components) throw InvalidOperation("The key is disposed.");
            return *_components;
        }

        const Components& Checked() {
            if (_owner->_keyCount && *_owner->_keyCount != std::ssize(Live())) throw KeyCountMismatchException();
            return Live();
        }

        auto Find(bool disposeKey) {
            const auto found = _owner->_pairs.find(Checked());
            if (disposeKey) Dispose();
            return found;
        }

        CompositeKeyDictionary* _owner;
        std::optional<Components> _components;
    };

    Key NewKey() {
        if (_keyCache.empty()) return Key(*this, {});
        Components spare = std::move(_keyCache.back());
        _keyCache.pop_back();
        spare.clear();
        return Key(*this, std::move(spare));
    }

    int Count() const { return static_cast<int>(_pairs.size()); }
    auto begin() const { return _pairs.begin(); }
    auto end() const { return _pairs.end(); }

protected:
    void RemoveAll(bool recycleKeys) {
        while (recycleKeys && !_pairs.empty()) RemoveAndRecycle(_pairs.begin());
        _pairs.clear();
    }

    std::optional<int> _keyCount;  ///< How many components every key must have, if that is fixed.

private:
    /// Hashes and compares stored pairs and bare keys alike.
    struct ByKey {
        using is_transparent = void;

        static const Components& KeyOf(const Components& key) { return key; }
        static const Components& KeyOf(const Pair& pair) { return pair.key; }
        std::size_t operator()(const auto& item) const { return Rules::Hash(KeyOf(item)); }
        bool operator()(const auto& a, const auto& b) const { return Rules::Equal(KeyOf(a), KeyOf(b)); }
    };
    using Pairs = std::unordered_set<Pair, ByKey, ByKey>;

    void RemoveAndRecycle(typename Pairs::const_iterator entry) {
        _keyCache.push_back(std::move(_pairs.extract(entry).value().key));
    }

    std::vector<Components> _keyCache;
    Pairs _pairs;
};

template <class TKey>
struct SetRules {
    static void Append(std::vector<TKey>& key, TKey component) {
        if (std::ranges::find(key, component) == key.end()) key.push_back(std::move(component));
    }
    static bool Equal(const std::vector<TKey>& a, const std::vector<TKey>& b) {
        return std::ranges::is_permutation(a, b);
    }
    static std::uint32_t Hash(const std::vector<TKey>& key) {
        std::uint32_t sum = 0;
        for (const TKey& component : key) {
            const auto hash = static_cast<std::uint32_t>(std::hash<TKey>()(component));
            sum += hash * hash;
        }
        return sum;
    }
};

template <class TKey>
struct SequenceRules {
    static void Append(std::vector<TKey>& key, TKey component) { key.push_back(std::move(component)); }
    static bool Equal(const std::vector<TKey>& a, const std::vector<TKey>& b) { return a == b; }
    static std::uint32_t Hash(const std::vector<TKey>& key) {
        std::uint32_t hash = 0;
        for (const TKey& component : key) hash = (hash + static_cast<std::uint32_t>(std::hash<TKey>()(component))) * 23;
        return hash;
    }
};

}  // namespace Detail

/// A dictionary keyed by a set of components: {1, 2} and {2, 1} are the same key.
template <class TKey, class TValue>
class CombinationKeyDictionary : public Detail::CompositeKeyDictionary<TKey, TValue, Detail::SetRules<TKey>> {
public:
    void Clear(bool recycleKeys) { this->RemoveAll(recycleKeys); }
};

/// A dictionary keyed by a list of exactly `keyCount` components: [1, 2] and [2, 1] are different keys.
template <class TKey, class TValue>
class MultiKeyDictionary : public Detail::CompositeKeyDictionary<TKey, TValue, Detail::SequenceRules<TKey>> {
public:
    using KeyCountMismatchException = Korvel::KeyCountMismatchException;

    explicit MultiKeyDictionary(int keyCount) { this->_keyCount = keyCount; }

    void Clear() { this->RemoveAll(false); }
    void Clear(int newKeyCount) {
        Clear();
        this->_keyCount = newKeyCount;
    }
};

}  // namespace Korvel
