/*
 * Counts items in a list of key and quantity pairs that is searched from the front. Reads go
 * through `IndexOf` and changes through `Set`, which appends a pair only for a new key, so a pair
 * keeps its index while its count changes.
 */
#include "frame/progress/quantity_item_set_data.h"

#include <algorithm>

namespace Korvel::HyperCasualSetup {

void QuantityItemSetData::Pair::Describe(Fields<Pair>& fields) {
    fields.Add("key", &Pair::key).Add("quantity", &Pair::quantity);
}

void QuantityItemSetData::Describe(Fields<QuantityItemSetData>& fields) {
    fields.Add("_itemQuantities", &QuantityItemSetData::_itemQuantities);
}

int QuantityItemSetData::operator[](int itemId) const {
    int quantity = 0;
    IndexOf(itemId, quantity);
    return quantity;
}

void QuantityItemSetData::Set(int itemId, int quantity) {
    if (const auto pair = std::ranges::find(_itemQuantities, itemId, &Pair::key); pair != _itemQuantities.end()) {
        pair->quantity = quantity;
    } else {
        _itemQuantities.push_back({itemId, quantity});
    }
}

int QuantityItemSetData::AddItem(int itemId, int quantity) {
    // The sum is made in double because an `int` would overflow before the conversion: 2147483647
    // plus 1 is held exactly as 2147483648.
    const int total = Math::ToInt(static_cast<double>((*this)[itemId]) + quantity);
    Set(itemId, total);
    return total;
}

bool QuantityItemSetData::TryConsume(int itemId, int quantity) {
    int left = 0;
    return TryConsume(itemId, quantity, left);
}

bool QuantityItemSetData::TryConsume(int itemId, int quantity, int& left) {
    left = (*this)[itemId];
    if (left < quantity) return false;
    // Consuming 0 of an item that was never added succeeds without making a pair, so `HasOrHad`
    // stays false for it.
    if (quantity > 0) Set(itemId, left -= quantity);
    return true;
}

int QuantityItemSetData::IndexOf(int itemId, int& quantity) const {
    const auto pair = std::ranges::find(_itemQuantities, itemId, &Pair::key);
    const bool found = pair != _itemQuantities.end();
    quantity = found ? pair->quantity : 0;
    return found ? static_cast<int>(pair - _itemQuantities.begin()) : -1;
}

bool QuantityItemSetData::HasOrHad(int itemId) const {
    int quantity = 0;
    return IndexOf(itemId, quantity) >= 0;
}

}  // namespace Korvel::HyperCasualSetup
