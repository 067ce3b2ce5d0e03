/*
 * Gathers the items that groups of rules pick from item sets. A RuleSet runs its rules in order
 * into the caller's container, and each Rule adds the matching items of its set, with or without
 * regard to what the player owns. Sets are also indexed by name for TryGetItemSet; that index
 * follows `sets` only when Reinitialize runs.
 */
#include "frame/items/item_group_data.h"

#include <algorithm>

#include "frame/context/a_game_context.h"
#include "frame/items/item_selector.h"

namespace Korvel::HyperCasualSetup {

void ItemGroupData::Rule::Describe(Fields<Rule>& fields) {
    fields.Add("set", &Rule::set).Add("label", &Rule::label).Add("value", &Rule::value);
}

bool ItemGroupData::Rule::UpdateAvailableItems(const AGameContext& context, Container<ItemPath> items) const {
    // Ownership doesn't limit a stackable set, so all its matches are added. A rule without a set
    // gets its false from the same call.
    if (!set || set->stackable) return GetAllItemsDirect(items);
    const ItemSetData& owned = context.GameProgressValue().GetItemSet(*set);
    for (const auto& [id, item] : set->items.Pairs()) {
        // An item with no value at `label` reads as 0 there, so a rule that asks for 0 takes it
        // too.
        if (Matches(item) && !owned.HasItem(id)) items.Add({set, id});
    }
    return true;
}

bool ItemGroupData::Rule::GetAllItemsDirect(Container<ItemPath> items) const {
    if (!set) return false;
    for (const auto& [id, item] : set->items.Pairs()) {
        if (Matches(item)) items.Add({set, id});
    }
    return true;
}

void ItemGroupData::RuleSet::Describe(Fields<RuleSet>& fields) {
    fields.Add("name", &RuleSet::name).Add("selectMode", &RuleSet::selectMode).Add("rules", &RuleSet::rules);
}

bool ItemGroupData::RuleSet::UpdateAvailableItems(const AGameContext& context, Container<ItemPath> items) const {
    // Stops at the first false, but what earlier rules added stays in the container. Overlapping
    // rules add an item twice to a vector, once to a set.
    return std::ranges::all_of(rules, [&](const Rule& rule) { return rule.UpdateAvailableItems(context, items); });
}

bool ItemGroupData::RuleSet::GetAllItems(Container<ItemPath> items) const {
    return std::ranges::all_of(rules, [&](const Rule& rule) { return rule.GetAllItemsDirect(items); });
}

void ItemGroupData::Describe(Fields<ItemGroupData>& fields) {
    fields.Add("sets", &ItemGroupData::sets);
}

std::shared_ptr<ItemGroupData> ItemGroupData::Create(std::vector<RuleSet> sets) {
    auto groups = std::make_shared<ItemGroupData>();
    groups->sets = std::move(sets);
    // OnLoaded isn't run by filling `sets` here, so the names have to be indexed by hand.
    groups->Reinitialize();
    return groups;
}

std::shared_ptr<ItemGroupData> ItemGroupData::Create(const Ref<ItemSet>& set) {
    // The rule keeps its default label of -1, which matches every item.
    return Create({RuleSet{.name = set->Name(), .selectMode = SelectMode::FirstAvailable, .rules = {{.set = set}}}});
}

int ItemGroupData::Random(int range, int input) {
    // Unsigned, so that a negative input can't give a negative remainder, which would be no use as
    // a position. Random(5, 0) is 998545979 % 5 = 4, and Random(5, 1) is 998545978 % 5 = 3.
    const std::uint32_t mixed = static_cast<std::uint32_t>(input) ^ 0x3B849A3B;
    return static_cast<int>(range == 0 ? mixed : mixed % static_cast<std::uint32_t>(range));
}

void ItemGroupData::Reinitialize() {
    _itemSets.Clear();
    for (const RuleSet& group : sets) {
        for (const Rule& rule : group.rules) {
            // The first set of a name wins; later ones, and rules without a set, are passed over.
            if (rule.set && !_itemSets.Contains(rule.set->Name())) _itemSets.Add(rule.set->Name(), rule.set);
        }
    }
}

Ref<ItemSet> ItemGroupData::TryGetItemSet(const std::string& name) const {
    const Ref<ItemSet>* set = _itemSets.Find(name);
    return set ? *set : nullptr;
}

ItemSelector ItemGroupData::NewItemSelector(const AGameContext& context, int startIndex) {
    return {*this, context, startIndex};
}

}  // namespace Korvel::HyperCasualSetup
