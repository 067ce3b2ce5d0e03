#pragma once

#include "frame/items/item_group_data.h"

namespace Korvel::HyperCasualSetup {

/// The turn at which each item of a list is shown.
class SlotOrder {
public:
    static void Describe(Fields<SlotOrder>& fields);

    /// The position of the item whose turn is `displayCount`; some other one when it is nobody's.
    int FindItemToDisplay(int displayCount) const;

    bool randomAfterAllRequested = false;  ///< Otherwise the turns start over.
    std::vector<int> order;
};

/// What one group has left to deal out, in the order of its rules and their item ids.
class PathList {
public:
    PathList() = default;
    explicit PathList(std::vector<ItemPath> paths) : _paths(std::move(paths)) {}

    int Count() const { return static_cast<int>(_paths.size()); }
    ItemPath& operator[](int index) { return _paths.at(index); }
    const ItemPath& operator[](int index) const { return _paths.at(index); }
    void RemoveAt(int index);

    SlotOrder order;
    int selectedCount = 0;  ///< Items dealt by `order`, which stay in the list.

private:
    std::vector<ItemPath> _paths;
};

/// Deals out the items that were available when it was made, from one group after another.
class ItemSelector {
public:
    ItemSelector() = default;
    ItemSelector(ItemGroupData& groups, const AGameContext& context, int startIndex);

    int AvailableCount() const;
    /// One list for each group. The caller may give a list an order.
    std::vector<PathList>& Paths() { return _paths; }

    /// The next item. A list's order counts from `displayCount`, and is ignored when that is negative. Throws when
    /// nothing is left.
    ItemPath Select(int displayCount = -1);

private:
    PathList& NextList();

    std::vector<PathList> _paths;
    Ref<ItemGroupData> _selector;
    int _setIndex = -1;
};

}  // namespace Korvel::HyperCasualSetup
