#pragma once

#include <memory>
#include <unordered_set>
#include <variant>

#include "frame/items/item_set.h"

namespace Korvel::HyperCasualSetup {

class ItemSelector;
class PathList;
class SlotOrder;

/// Rules that sort items into groups, such as the pages of a market or the contents of a gift box.
class ItemGroupData : public Asset {
public:
    using ItemSelector = HyperCasualSetup::ItemSelector;
    using Order = SlotOrder;
    using PathList = HyperCasualSetup::PathList;

    enum class SelectMode { Random, FirstAvailable };

    /// The caller's set or list, for a rule to add to.
    template <class T>
    class Container {
    public:
        Container(std::unordered_set<T>& set) : _target(&set) {}
        Container(std::vector<T>& list) : _target(&list) {}

        void Add(const T& element) const {
            std::visit([&](auto* target) { target->insert(target->end(), element); }, _target);
        }

    private:
        std::variant<std::unordered_set<T>*, std::vector<T>*> _target;
    };

    /// The items of a set, or those of them that have a certain value.
    struct Rule {
        static void Describe(Fields<Rule>& fields);

        /// Adds those that can still be gained: any of a stackable set, else the ones not owned. False without a set.
        bool UpdateAvailableItems(const AGameContext& context, Container<ItemPath> items) const;
        bool GetAllItemsDirect(Container<ItemPath> items) const;
        bool Matches(const ItemSet::Item& item) const { return label < 0 || item.GetValueSafe(label) == value; }

        Ref<ItemSet> set;
        int label = -1;  ///< Which of an item's values must equal `value`; negative takes every item.
        float value = 0;
    };

    /// One group.
    struct RuleSet {
        static void Describe(Fields<RuleSet>& fields);

        // Both run the rules in order, and give false at the first that has no set.
        bool UpdateAvailableItems(const AGameContext& context, Container<ItemPath> items) const;
        bool GetAllItems(Container<ItemPath> items) const;

        std::string name;
        SelectMode selectMode = SelectMode::Random;
        std::vector<Rule> rules;
    };

    static void Describe(Fields<ItemGroupData>& fields);

    static std::shared_ptr<ItemGroupData> Create(std::vector<RuleSet> sets);
    /// One group that deals out the whole set in order.
    static std::shared_ptr<ItemGroupData> Create(const Ref<ItemSet>& set);
    /// A fixed scrambling of `input` into `range`; a range of 0 sets no limit.
    static int Random(int range, int input);

    /// Call it after changing `sets`.
    void Reinitialize();
    /// The first set of that name that a rule uses.
    Ref<ItemSet> TryGetItemSet(const std::string& name) const;
    const std::vector<RuleSet>& Groups() const { return sets; }
    /// It begins with the group at `startIndex`, or with any when that is negative.
    ItemSelector NewItemSelector(const AGameContext& context, int startIndex);

    std::vector<RuleSet> sets;

protected:
    void OnLoaded() override { Reinitialize(); }

private:
    OrderedMap<std::string, Ref<ItemSet>> _itemSets;
};

}  // namespace Korvel::HyperCasualSetup
