#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "foundation/containers/auto_indexed_map.h"
#include "idle/stacks/item.h"

namespace Korvel {
class Collider;
}
namespace Korvel::HyperCasualSetup {
class BaseLevelPlayer;
}

namespace Korvel::IdleGame {

/// The level player at the root of `transform`'s hierarchy, if any.
Ref<HyperCasualSetup::BaseLevelPlayer> LevelPlayerAtRoot(Transform& transform);

/// A holder of items, such as a worker's back or a shelf: it takes up to `maxCount` of them, of the listed classes
/// only when there is a list, and hides or lays them out.
class BaseItemStack : public Behaviour {
public:
    static constexpr std::string_view c_tag = "ItemStack";

    /// Vetoes items beyond the class list.
    class IFilter {
    public:
        virtual ~IFilter() = default;
        virtual bool CanContain(const Item& item) = 0;
    };

    /// An accepted class, with how many items of it the stack holds.
    struct ClassRef {
        static void Describe(Fields<ClassRef>& fields);
        Ref<ItemClass> itemClass;
        int count = 0;
    };

    using ItemMap = AutoIndexedMap<Ref<Item>>;

    static void Describe(Fields<BaseItemStack>& fields);

    /// False unless the collider's object carries the tag.
    static bool TryGet(const Collider& collider, Ref<BaseItemStack>& stack);

    virtual int ItemCount() const { return _items.Count(); }
    virtual bool AddItem(Item& item, int& id);
    bool AddItem(Item& item) {
        int id = -1;
        return AddItem(item, id);
    }
    virtual bool RemoveItem(Item& item);

    bool Initialized() const { return bool(LevelPlayer); }
    bool HasClassFilter() const { return !acceptableItems.empty(); }
    /// For a stack made at run time, before its own start.
    BaseItemStack& EnsureInit(HyperCasualSetup::BaseLevelPlayer& player);
    void EnsureAwake();
    /// The new entry counts the items of the class that are held already.
    bool AddAcceptableClass(const Ref<ItemClass>& itemClass);
    int IndexOf(const Ref<ItemClass>& itemClass) const;
    bool CanAdd(const Item& item) const;
    /// The held items by id, in id order.
    const ItemMap& Items() const { return _items; }
    /// How many of `source`'s items this stack's classes would take, leaving capacity and filters aside.
    int CalculateAcceptableItemCount(const BaseItemStack& source) const;

    std::vector<Ref<Component>> predefinedFilters;  ///< Each must be an `IFilter`.
    std::vector<Ref<IFilter>> filters;
    bool deactivateItems = true;
    int maxCount = 100;
    bool detectable = false;
    std::vector<ClassRef> acceptableItems;
    Ref<HyperCasualSetup::BaseLevelPlayer> LevelPlayer;

protected:
    void OnCreate() override { EnsureAwake(); }
    void OnStart() override;

    Ref<Transform> _defaultItemParent;

private:
    void CountClass(const Item& item, int change);

    ItemMap _items;
    bool _awake = false;
};

}  // namespace Korvel::IdleGame
