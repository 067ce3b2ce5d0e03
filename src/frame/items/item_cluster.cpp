/*
 * Keeps item counts by id, and compares, adds and removes them singly or a whole cluster at a
 * time. Each lookup is a linear search of `_items`, and adding to an id that is present changes
 * its entry instead of making a second. The cluster versions first check that both sides have the
 * same set, then go through the single-item methods.
 */
#include "frame/items/item_cluster.h"

#include <algorithm>

#include "frame/context/a_game_context.h"

namespace Korvel::HyperCasualSetup {

void ItemCluster::ItemContent::Describe(Fields<ItemContent>& fields) {
    fields.Add("id", &ItemContent::id)
        .Add("count", &ItemContent::count)
        .ReadWith([](ItemContent& content, const TextNode& text) { text.ReadTuple(content); });
}

void ItemCluster::Describe(Fields<ItemCluster>& fields) {
    fields.Add("set", &ItemCluster::_set).Add(ItemsFieldName, &ItemCluster::_items);
}

int ItemCluster::GetCount(int id) const {
    int index = 0;
    return GetCount(id, index);
}

int ItemCluster::GetCount(int id, int& index) const {
    const auto entry = std::ranges::find(_items, id, &ItemContent::id);
    index = entry == _items.end() ? -1 : static_cast<int>(entry - _items.begin());
    return index < 0 ? 0 : entry->count;
}

void ItemCluster::Add(int itemId, int amount) {
    if (const auto entry = std::ranges::find(_items, itemId, &ItemContent::id); entry != _items.end()) {
        // Summed as a double, since two large ints could overflow: 2,000,000,000 twice gives
        // 4,000,000,000 exactly before ToInt brings it back to an int.
        entry->count = Math::ToInt(static_cast<double>(entry->count) + amount);
    } else {
        _items.push_back({itemId, amount});
    }
}

bool ItemCluster::TryRemove(int itemId, int amount) {
    const auto entry = std::ranges::find(_items, itemId, &ItemContent::id);
    if (entry == _items.end() || entry->count < amount) return false;
    entry->count -= amount;
    if (entry->count == 0) _items.erase(entry);
    return true;
}

bool ItemCluster::Contains(const ItemCluster& cluster, bool& typeMismatch) const {
    // Set on every call, so a false result can be read: different sets when this is true, too few
    // items when it isn't.
    typeMismatch = _set != cluster._set;
    return !typeMismatch && std::ranges::all_of(cluster._items, [this](ItemContent item) { return Contains(item); });
}

void ItemCluster::Add(const ItemCluster& cluster, bool& typeMismatch) {
    typeMismatch = _set != cluster._set;
    if (typeMismatch) return;
    // If `cluster` is this one, every id is found, so nothing is pushed and the loop's iterators
    // stay valid.
    for (const auto [id, count] : cluster._items) Add(id, count);
}

bool ItemCluster::TryRemove(const ItemCluster& cluster, bool& typeMismatch) {
    // Checked for all entries before the first removal, so that a shortage leaves the cluster
    // untouched.
    if (!Contains(cluster, typeMismatch)) return false;
    // A copy, as `cluster` may be this one.
    for (const ItemContent item : std::vector(cluster._items)) {
        // Subtracting a negative count would raise the quantity held, and a count of 0 takes
        // nothing.
        if (item.count >= 1) TryRemove(item);
    }
    return true;
}

void ItemCluster::UpdateFromItemSet(const AGameContext& context) {
    Clear();
    // `_set` is dereferenced, so the cluster must have been given a set.
    for (const auto [id, quantity] : context.GameProgressValue().GetQuantityItemSet(*_set).GetQuantityEnumerator()) {
        _items.push_back({id, quantity});
    }
}

}  // namespace Korvel::HyperCasualSetup
