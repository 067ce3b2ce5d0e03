/*
 * Keeps the player's items, quantities, score and next level, and creates item records on first
 * request. Records sit in two optional maps keyed by name, one for owned items and one for
 * quantities. Lookups end in FindOrAdd, which tells its caller whether the record is new, so that
 * defaults can be applied. The public route by ItemSet depends on the set's stackable flag and
 * throws on a mismatch before any record is made.
 */
#include "frame/progress/a_game_progress.h"

#include <algorithm>

#include <fmt/format.h>

#include "frame/context/a_game_context.h"
#include "frame/items/item_set.h"

namespace Korvel::HyperCasualSetup {
namespace {

// Creates the map as well as the record when absent. A null pointer stored under a key counts as
// missing and is replaced. Records are held by shared pointer, so adding others doesn't move them.
template <class T>
T& FindOrAdd(std::optional<OrderedMap<std::string, std::shared_ptr<T>>>& records, const std::string& key, bool& isNew) {
    if (!records) records.emplace();
    std::shared_ptr<T>& record = (*records)[key];
    isNew = !record;
    if (isNew) record = std::make_shared<T>();
    return *record;
}

}  // namespace

void AGameProgress::Describe(Fields<AGameProgress>& fields) {
    fields.Base<BaseGameProgress>()
        .Add("_itemSets", &AGameProgress::_itemSets)
        .Add("_quantityItemSets", &AGameProgress::_quantityItemSets)
        .Add("_nextLevelToPlay", &AGameProgress::_nextLevelToPlay)
        .Add("_totalScore", &AGameProgress::_totalScore);
}

void AGameProgress::ResetAllData() {
    BaseGameProgress::ResetAllData();
    // Dropping the records makes each set count as new again, so its defaults return at the next
    // request.
    if (_itemSets) _itemSets->Clear();
    if (_quantityItemSets) _quantityItemSets->Clear();
    _nextLevelToPlay = {};
    _totalScore = 0;
}

bool AGameProgress::IsUnlocked(const Core::ALevelSet& levels, Core::LevelId id, const AGameContext& context) const {
    const auto isCompleted = [this](Core::LevelId level) {
        const std::shared_ptr<LevelResult> result = TryGetLevelResult(level);
        return result && result->completed;
    };
    // A level without dependencies is unlocked, since all_of is true for an empty range. A
    // dependency with no stored result counts as not completed.
    return context.bypassLevelUnlocking || std::ranges::all_of(levels.GetDependencies(id), isCompleted);
}

void AGameProgress::ChangeTotalScore(AGameContext& context, float amount, const std::string& source) {
    // A negative amount spends. The total may go below zero here, so a balance check belongs
    // before the call.
    _totalScore += amount;
    FireMoneyEvent(context, amount, source);
}

void AGameProgress::FireMoneyEvent(AGameContext& context, float amount, const std::string& source) {
    context.FireMoneyTransaction("money", amount, source);
}

ItemSetData& AGameProgress::GetItemSet(const std::string& identifier, int defaultItem) {
    bool isNew = false;
    ItemSetData& data = FindOrAdd(_itemSets, identifier, isNew);
    if (isNew) {
        // A negative default adds no item but is still passed on as the equipped one.
        if (defaultItem >= 0) data.AddItem(defaultItem);
        data.SetEquippedItem(defaultItem);
    }
    return data;
}

ItemSetData& AGameProgress::GetItemSet(const ItemSet& set) {
    if (set.stackable) {
        throw InvalidOperation(
            fmt::format("Item set {} is stackable. Use GetQuantityItemSet instead or change stackable field to false.",
                        set.Name()));
    }
    ItemSetData& data = GetItemSet(set.Name(), set.defaultItem);
    // Runs at every request, not just for a new record, so an item whose default level is raised
    // to 1 later also reaches existing records.
    for (const auto& [id, item] : set.items.Pairs()) {
        if (item.defaultLevel >= 1) data.AddItem(id);
    }
    return data;
}

QuantityItemSetData& AGameProgress::GetQuantityItemSet(const ItemSet& set) {
    if (!set.stackable) {
        throw InvalidOperation(fmt::format(
            "Item set {} is NOT stackable. Use GetItemSet instead or change stackable field to true.", set.Name()));
    }
    return GetCustomQuantityData(set.Name(), set);
}

QuantityItemSetData& AGameProgress::GetCustomItemsetData(const std::string& identifier, bool& freshNew) {
    return FindOrAdd(_quantityItemSets, identifier, freshNew);
}

// Applies no defaults and drops the flag. If this call creates the record, a later call with an
// ItemSet for the same key finds it no longer new and adds none either.
QuantityItemSetData& AGameProgress::GetCustomQuantityData(const std::string& key) {
    bool isNew = false;
    return GetCustomItemsetData(key, isNew);
}

QuantityItemSetData& AGameProgress::GetCustomQuantityData(const std::string& key, const ItemSet& set) {
    bool isNew = false;
    QuantityItemSetData& data = GetCustomItemsetData(key, isNew);
    // Defaults are granted once. A default level of 3 gives 3 units at first; adding them at each
    // request would refill what the player has spent.
    if (!isNew) return data;
    for (const auto& [id, item] : set.items.Pairs()) {
        if (item.defaultLevel >= 1) data.AddItem(id, item.defaultLevel);
    }
    return data;
}

}  // namespace Korvel::HyperCasualSetup
