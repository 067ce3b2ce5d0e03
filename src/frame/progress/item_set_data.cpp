/*
 * Keeps owned items as a list of ids in the order they were added, searched from the front; the
 * equipped id is stored apart, so removing an item leaves it equipped.
 */
#include "frame/progress/item_set_data.h"

#include <algorithm>

namespace Korvel::HyperCasualSetup {

void ItemSetData::Describe(Fields<ItemSetData>& fields) {
    fields.Add("_ownedItems", &ItemSetData::_ownedItems).Add("_equippedItem", &ItemSetData::_equippedItem);
}

bool ItemSetData::AddItem(int itemId) {
    if (HasItem(itemId)) return false;
    _ownedItems.push_back(itemId);
    return true;
}

bool ItemSetData::RemoveItem(int itemId) {
    return std::erase(_ownedItems, itemId) > 0;
}

bool ItemSetData::HasItem(int itemId) const {
    return std::ranges::find(_ownedItems, itemId) != _ownedItems.end();
}

}  // namespace Korvel::HyperCasualSetup
