#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Korvel {

/// Shares a few resources, such as panels, among a changing set of ids, so that an id keeps its resource for as long as
/// it is required from one refresh to the next.
///
/// A refresh declares each id with `AddRequirement`, walks `ConsumePairs` to its end, and may then ask
/// `IsResourceUsed`.
template <class Resource, class Requirement>
class ConsistancyCache {
public:
    struct Pair {
        int id;
        Requirement requirement;
        Resource resource;
    };

    /// The declared ids in order, for one range-for. Only reaching the end withdraws the declarations.
    class Enumerator {
    public:
        explicit Enumerator(ConsistancyCache& cache) : _cache(&cache) {}

        Enumerator begin() const { return *this; }
        std::default_sentinel_t end() const { return {}; }

        Pair operator*() const {
            const auto& [id, requirement] = _cache->_declarations.at(_index);
            return {id, requirement, _cache->HandOut(id)};
        }
        Enumerator& operator++() {
            if (++_index == _cache->_declarations.size()) _cache->_declarations.clear();
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return _index >= _cache->_declarations.size(); }

    private:
        ConsistancyCache* _cache;
        std::size_t _index = 0;
    };

    ConsistancyCache() = default;
    explicit ConsistancyCache(const std::vector<Resource>& resources) {
        for (const Resource& resource : resources) _slots.push_back({resource});
    }

    void AddRequirement(int id, Requirement requirement) {
        if (IsDeclared(id)) throw std::invalid_argument("This id is already required in this refresh.");
        _declarations.push_back({id, std::move(requirement)});
    }

    /// Frees the resources of the ids that are no longer required.
    Enumerator ConsumePairs() {
        for (Slot& slot : _slots) {
            slot.used = false;
            if (slot.holder && !IsDeclared(*slot.holder)) slot.holder.reset();
        }
        return Enumerator(*this);
    }

    bool IsResourceUsed(int index) const { return index >= 0 && index < std::ssize(_slots) && _slots[index].used; }

private:
    struct Declaration {
        int id;
        Requirement requirement;
    };

    struct Slot {
        Resource resource;
        std::optional<int> holder;
        bool used = false;
    };

    bool IsDeclared(int id) const { return std::ranges::count(_declarations, id, &Declaration::id) > 0; }

    /// The resource that the id holds, or else the first free one.
    const Resource& HandOut(int id) {
        auto slot = std::ranges::find(_slots, std::optional(id), &Slot::holder);
        if (slot == _slots.end()) slot = std::ranges::find(_slots, std::optional<int>(), &Slot::holder);
        if (slot == _slots.end()) throw std::out_of_range("More ids are required than there are resources.");
        slot->holder = id;
        slot->used = true;
        return slot->resource;
    }

    std::vector<Slot> _slots;
    std::vector<Declaration> _declarations;
};

}  // namespace Korvel
