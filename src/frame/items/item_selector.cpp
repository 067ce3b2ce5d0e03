/*
 * Deals out available items group by group. The constructor gathers one PathList for each group;
 * Select then has NextList step to the next group with something left and takes an item from it.
 * Without an order the item leaves its list, while with one it stays and `selectedCount` tells how
 * many were dealt. `_paths` and the groups' `sets` share their indices, so `sets` must keep its
 * order while a selector is in use.
 */
#include "frame/items/item_selector.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Korvel::HyperCasualSetup {
namespace {

/// -1 when it isn't there.
int PositionOf(const std::vector<int>& order, int turn) {
    const auto found = std::ranges::find(order, turn);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

// The position of the turn that comes `rank`-th from the lowest, starting over at the end. For {7,
// 2, 5}, rank 0 is turn 2 at position 1, and rank 4 wraps to rank 1, turn 5 at position 2. `order`
// must not be empty.
int PositionOfRank(const std::vector<int>& order, int rank) {
    std::vector<int> sorted = order;
    std::ranges::sort(sorted);
    return PositionOf(order, sorted[rank % sorted.size()]);
}

ItemPath TakeFirst(PathList& list) {
    ItemPath first = list[0];
    list.RemoveAt(0);
    return first;
}

ItemPath TakeAny(PathList& list) {
    const int last = list.Count() - 1;
    // The last path fills the gap, so only the end is erased: drawing b from a, b, c, d leaves a,
    // d, c.
    ItemPath drawn = std::exchange(list[Random::Range(0, list.Count())], ItemPath(list[last]));
    list.RemoveAt(last);
    return drawn;
}

/// The rules of a group may overlap.
std::vector<ItemPath> WithoutRepeats(std::vector<ItemPath> paths) {
    std::unordered_set<ItemPath> seen;
    // The first of each path stays in its place, as TakeFirst depends on the order.
    std::erase_if(paths, [&](const ItemPath& path) { return !seen.insert(path).second; });
    return paths;
}

}  // namespace

void SlotOrder::Describe(Fields<SlotOrder>& fields) {
    fields.Add("randomAfterAllRequested", &SlotOrder::randomAfterAllRequested).Add("order", &SlotOrder::order);
}

int SlotOrder::FindItemToDisplay(int displayCount) const {
    // Turns start over after the highest: {0, 3} has a cycle of 4, so turn 7 becomes 3, at
    // position 1. Turn 2 is nobody's and falls through to the fixed scrambling, which gives the
    // same position each time. The lower limit of 0 keeps the divisor at 1 or more.
    if (!randomAfterAllRequested) displayCount %= (order.empty() ? 0 : std::max(std::ranges::max(order), 0)) + 1;
    if (const int position = PositionOf(order, displayCount); position >= 0) return position;
    const int length = static_cast<int>(order.size());
    return randomAfterAllRequested ? Random::Range(0, length) : ItemGroupData::Random(length, displayCount);
}

void PathList::RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("The list has no such path.");
    _paths.erase(_paths.begin() + index);
}

ItemSelector::ItemSelector(ItemGroupData& groups, const AGameContext& context, int startIndex) : _selector(groups) {
    for (const ItemGroupData::RuleSet& group : groups.sets) {
        std::vector<ItemPath> available;
        group.UpdateAvailableItems(context, available);
        // Added even when empty, to keep the indices in step with `sets`.
        _paths.emplace_back(WithoutRepeats(std::move(available)));
    }
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): it depends on the paths gathered above.
    _setIndex = startIndex < 0 ? Random::Range(0, static_cast<int>(_paths.size())) : startIndex - 1;
}

int ItemSelector::AvailableCount() const {
    int count = 0;
    // Items dealt by an order stay in their list and are still counted.
    for (const PathList& list : _paths) count += list.Count();
    return count;
}

ItemPath ItemSelector::Select(int displayCount) {
    PathList& list = NextList();
    const bool inOrder = _selector->sets.at(_setIndex).selectMode == ItemGroupData::SelectMode::FirstAvailable;
    if (list.order.order.empty() || displayCount < 0) return inOrder ? TakeFirst(list) : TakeAny(list);

    const int dealt = list.selectedCount++;
    // In order, the lowest turns come first and `displayCount` plays no part. Otherwise, with a
    // `displayCount` of 10, the third item from this list has turn 12. An order longer than its
    // list can give a position that the list rejects by throwing.
    return list[inOrder ? PositionOfRank(list.order.order, dealt) : list.order.FindItemToDisplay(displayCount + dealt)];
}

PathList& ItemSelector::NextList() {
    for (std::size_t tried = 0; tried < _paths.size(); ++tried) {
        // Steps before it looks, which is why the constructor stores `startIndex - 1`: 0 becomes
        // -1, and the first step lands on group 0.
        if (++_setIndex >= std::ssize(_paths)) _setIndex = 0;
        if (PathList& list = _paths[_setIndex]; list.selectedCount < list.Count()) return list;
    }
    throw InvalidOperation("Not enough element left.");
}

}  // namespace Korvel::HyperCasualSetup
