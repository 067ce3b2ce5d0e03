#pragma once

#include "frame/items/item_set.h"

namespace Korvel::HyperCasualSetup {

/// Quantities of the items of one set, as a price or a wallet.
class ItemCluster {
public:
    /// In text: `[id, count]`.
    struct ItemContent {
        static void Describe(Fields<ItemContent>& fields);

        bool operator==(const ItemContent&) const = default;

        int id = 0;
        int count = 0;
    };

    static constexpr std::string_view ItemsFieldName = "items";

    static void Describe(Fields<ItemCluster>& fields);

    ItemCluster() = default;
    explicit ItemCluster(Ref<ItemSet> set) : _set(std::move(set)) {}

    const Ref<ItemSet>& Set() const { return _set; }
    const std::vector<ItemContent>& Items() const { return _items; }
    /// 0 for an item that it doesn't hold, whose index is -1.
    int GetCount(int id) const;
    int GetCount(int id, int& index) const;

    bool Contains(ItemContent item) const { return GetCount(item.id) >= item.count; }
    void Add(int itemId, int amount);
    /// False, changing nothing, when it holds too few. An entry that reaches 0 is dropped.
    bool TryRemove(int itemId, int amount);
    bool TryRemove(ItemContent item) { return TryRemove(item.id, item.count); }

    // The same for every entry of another cluster. One of another set is a mismatch, and changes nothing.
    bool Contains(const ItemCluster& cluster, bool& typeMismatch) const;
    void Add(const ItemCluster& cluster, bool& typeMismatch);
    bool TryRemove(const ItemCluster& cluster, bool& typeMismatch);

    void Clear() { _items.clear(); }
    /// Becomes what the player has of the set, which must be stackable.
    void UpdateFromItemSet(const AGameContext& context);

private:
    Ref<ItemSet> _set;
    std::vector<ItemContent> _items;
};

}  // namespace Korvel::HyperCasualSetup
