#pragma once

#include "frame/items/item_set.h"

namespace Korvel::HyperCasualSetup {

/// A prize, whose value may grow with a rank.
struct PrizeData {
    enum class Type { Score, ItemWithQuantity, SingleItem, ScoreMultiplayer };

    static void Describe(Fields<PrizeData>& fields);

    /// Null when there is no such item.
    const ItemSet::Item* GetItem() const { return set ? set->items.TryGetElement(itemId) : nullptr; }
    /// Coins have none.
    Ref<Sprite> Icon() const;

    float CalculateValue(int rank) const { return value + valueRankMultiplayer * static_cast<float>(rank); }
    std::string GetDisplayString(int rank) const;
    void ApplyTo(const Ref<UI::Text>& text, int rank) const;

    /// Credits the prize, without asking for a save. A multiplier pays what it adds to `currentScore`.
    void ApplyToData(AGameContext& context, AGameProgress& progress, float currentScore, int rank, bool equipIfPossible,
                     const std::string& moneyEvent = {}) const;

    Type giftType = Type::Score;
    Ref<ItemSet> set;
    int itemId = 0;
    float value = 0;
    float valueRankMultiplayer = 0;  ///< Added for each rank.
    std::string label;               ///< Stands before the value, or is a format with the value as {0}.
    bool labelIsFormat = false;
};

}  // namespace Korvel::HyperCasualSetup
