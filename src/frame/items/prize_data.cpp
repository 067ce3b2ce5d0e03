/*
 * Works out what a prize is worth at a rank, shows it as text or an icon, and credits it to the
 * player's progress. Text and credit both start from CalculateValue, so they agree only when the
 * same rank is passed to both.
 */
#include "frame/items/prize_data.h"

#include "engine/core/text_format.h"
#include "engine/ui/text/text.h"
#include "frame/progress/a_game_progress.h"

namespace Korvel::HyperCasualSetup {

void PrizeData::Describe(Fields<PrizeData>& fields) {
    fields.Add("giftType", &PrizeData::giftType)
        .Add("set", &PrizeData::set)
        .Add("itemId", &PrizeData::itemId)
        .Add("value", &PrizeData::value)
        .Add("valueRankMultiplayer", &PrizeData::valueRankMultiplayer)
        .Add("label", &PrizeData::label)
        .Add("labelIsFormat", &PrizeData::labelIsFormat);
}

Ref<Sprite> PrizeData::Icon() const {
    // A score prize skips the lookup, so it has no icon even when `set` and `itemId` are filled
    // in.
    const ItemSet::Item* item = giftType == Type::Score ? nullptr : GetItem();
    return item ? item->sprite : nullptr;
}

std::string PrizeData::GetDisplayString(int rank) const {
    const float amount = CalculateValue(rank);
    return labelIsFormat ? TextFormat::Format(label, amount) : label + TextFormat::Number(amount);
}

void PrizeData::ApplyTo(const Ref<UI::Text>& text, int rank) const {
    if (text) text->SetText(GetDisplayString(rank));
}

void PrizeData::ApplyToData(AGameContext& context, AGameProgress& progress, float currentScore, int rank,
                            bool equipIfPossible, const std::string& moneyEvent) const {
    const float amount = CalculateValue(rank);
    switch (giftType) {
        case Type::Score: progress.ChangeTotalScore(context, amount, moneyEvent); break;
        // With an amount of 3 and a current score of 50 this credits (3 - 1) * 50 = 100; an amount
        // of 1 credits 0.
        case Type::ScoreMultiplayer: progress.ChangeTotalScore(context, (amount - 1) * currentScore, moneyEvent); break;
        case Type::ItemWithQuantity: progress.GetQuantityItemSet(*set).AddItem(itemId, Math::ToInt(amount)); break;
        case Type::SingleItem:
            ItemSetData& owned = progress.GetItemSet(*set);
            // The amount plays no part for a single item. It is added before it is equipped, so
            // the equipped item is one that the player owns.
            owned.AddItem(itemId);
            if (equipIfPossible) owned.SetEquippedItem(itemId);
            break;
    }
}

}  // namespace Korvel::HyperCasualSetup
