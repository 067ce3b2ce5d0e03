#pragma once

#include <ranges>
#include <vector>

#include "engine/core/fields/fields.h"

namespace Korvel::HyperCasualSetup {

/// How many of each item of one set the player has. An item that was never added counts 0.
class QuantityItemSetData {
public:
    struct Pair {
        static void Describe(Fields<Pair>& fields);

        int key = 0;
        int quantity = 0;
    };

    static void Describe(Fields<QuantityItemSetData>& fields);

    int operator[](int itemId) const;
    void Set(int itemId, int quantity);
    /// Returns the new quantity, which stops at the limits of an `int`.
    int AddItem(int itemId, int quantity);
    /// False, changing nothing, when there are fewer than `quantity`.
    bool TryConsume(int itemId, int quantity);
    bool TryConsume(int itemId, int quantity, int& left);
    void Clear() { _itemQuantities.clear(); }

    /// The item's place in the order of adding; -1 if it has none.
    int IndexOf(int itemId, int& quantity) const;
    /// True for an item that has run out, too.
    bool HasOrHad(int itemId) const;
    /// A view of the items that haven't run out; don't add any while walking it.
    auto GetQuantityEnumerator() const { return std::views::filter(_itemQuantities, IsHeld); }

private:
    static bool IsHeld(const Pair& pair) { return pair.quantity >= 1; }

    std::vector<Pair> _itemQuantities;
};

}  // namespace Korvel::HyperCasualSetup
