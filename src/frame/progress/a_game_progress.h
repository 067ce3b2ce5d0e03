#pragma once

#include <memory>

#include "frame/forward.h"
#include "frame/progress/item_set_data.h"
#include "frame/progress/level_result.h"
#include "frame/progress/quantity_item_set_data.h"
#include "level/catalogue/a_level_set.h"
#include "level/progress/base_game_progress.h"

namespace Korvel::HyperCasualSetup {

/// What the player has earned: coins, the next level, and items. Whoever changes it asks for the save.
///
/// An item record is made on first use, and stays where it is until `ResetAllData`.
class AGameProgress : public Serialization::BaseGameProgress {
public:
    using ItemSetData = HyperCasualSetup::ItemSetData;
    using QuantityItemSetData = HyperCasualSetup::QuantityItemSetData;
    using Pair = QuantityItemSetData::Pair;

    static void Describe(Fields<AGameProgress>& fields);

    void ResetAllData() override;
    /// Null for a level that has no result.
    virtual std::shared_ptr<LevelResult> TryGetLevelResult(Core::LevelId id) const = 0;
    /// Also pays the result's score as coins, every time.
    virtual void SetLevelResult(AGameContext& context, Core::LevelId id, std::shared_ptr<LevelResult> result) = 0;
    /// Whether every level that `id` depends on is completed.
    bool IsUnlocked(const Core::ALevelSet& levels, Core::LevelId id, const AGameContext& context) const;
    Core::LevelId NextLevelToPlay() const { return _nextLevelToPlay; }
    void SetNextLevelToPlay(Core::LevelId id) { _nextLevelToPlay = id; }

    /// The coin balance.
    float TotalScore() const { return _totalScore; }
    void SetTotalScore(float totalScore) { _totalScore = totalScore; }
    /// Adds to the balance, which may go below zero, and reports the transaction.
    virtual void ChangeTotalScore(AGameContext& context, float amount, const std::string& source = {});
    static void FireMoneyEvent(AGameContext& context, float amount, const std::string& source);

    /// A new record has `defaultItem` owned and equipped.
    ItemSetData& GetItemSet(const std::string& identifier, int defaultItem);
    /// Every call gives back the items with a default level. Throws for a stackable set.
    ItemSetData& GetItemSet(const ItemSet& set);
    /// A new record starts with each item's default level. Throws for a set that isn't stackable.
    QuantityItemSetData& GetQuantityItemSet(const ItemSet& set);

    /// Counters under a key of the caller's choice, which may start from the default levels of any set.
    QuantityItemSetData& GetCustomItemsetData(const std::string& identifier, bool& freshNew);
    QuantityItemSetData& GetCustomQuantityData(const std::string& key);
    QuantityItemSetData& GetCustomQuantityData(const std::string& key, const ItemSet& set);

private:
    /// Null until first used, in the save too.
    template <class T>
    using Records = std::optional<OrderedMap<std::string, std::shared_ptr<T>>>;

    Records<ItemSetData> _itemSets;
    Records<QuantityItemSetData> _quantityItemSets;
    Core::LevelId _nextLevelToPlay;
    float _totalScore = 0;
};

}  // namespace Korvel::HyperCasualSetup
