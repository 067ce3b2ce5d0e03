#pragma once

#include <vector>

#include "engine/core/fields/fields.h"

namespace Korvel::HyperCasualSetup {

/// Which items of one set the player owns, and which is equipped.
class ItemSetData {
public:
    static constexpr int NoItem = -1;

    static void Describe(Fields<ItemSetData>& fields);

    /// False when it is owned already.
    bool AddItem(int itemId);
    bool RemoveItem(int itemId);
    bool HasItem(int itemId) const;

    int EquippedItem() const { return _equippedItem; }
    /// The item need not be owned.
    void SetEquippedItem(int itemId) { _equippedItem = itemId; }

private:
    std::vector<int> _ownedItems;
    int _equippedItem = NoItem;
};

}  // namespace Korvel::HyperCasualSetup
