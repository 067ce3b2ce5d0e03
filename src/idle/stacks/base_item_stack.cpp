/*
 * Keeps items under ids, marks the stack as the owner of each item it takes, and keeps a count for
 * each listed class in step. AddItem asks CanAdd before it changes anything, and RemoveItem finds
 * the entry through the id stored in the item. EnsureAwake has to run before the predefined
 * filters count, so both OnStart and EnsureInit call it.
 */
#include "idle/stacks/base_item_stack.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/physics3d/collider.h"
#include "frame/levels/base_level_player.h"

namespace Korvel::IdleGame {

Ref<HyperCasualSetup::BaseLevelPlayer> LevelPlayerAtRoot(Transform& transform) {
    return transform.Root().GetComponent<HyperCasualSetup::BaseLevelPlayer>();
}

void BaseItemStack::ClassRef::Describe(Fields<ClassRef>& fields) {
    fields.Add("class", &ClassRef::itemClass).Add("count", &ClassRef::count);
}

void BaseItemStack::Describe(Fields<BaseItemStack>& fields) {
    fields.Add("predefinedFilters", &BaseItemStack::predefinedFilters)
        .Add("deactivateItems", &BaseItemStack::deactivateItems)
        .Add("maxCount", &BaseItemStack::maxCount)
        .Add("detectable", &BaseItemStack::detectable)
        .Add("acceptableItems", &BaseItemStack::acceptableItems)
        .Add("_defaultItemParent", &BaseItemStack::_defaultItemParent);
}

bool BaseItemStack::TryGet(const Collider& collider, Ref<BaseItemStack>& stack) {
    // The tag is tested first, and EnsureAwake sets it only on a `detectable` stack. On failure
    // `stack` is overwritten with null.
    stack = collider.GetSceneObject().HasTag(c_tag) ? collider.GetComponent<BaseItemStack>() : nullptr;
    return bool(stack);
}

void BaseItemStack::EnsureAwake() {
    // Runs once, whichever of OnStart and EnsureInit comes first; a second pass would add every
    // predefined filter again.
    if (std::exchange(_awake, true)) return;
    if (detectable) GetSceneObject().SetTag(std::string(c_tag));
    for (const Ref<Component>& entry : predefinedFilters) {
        const Ref<IFilter> filter = entry.As<IFilter>();
        if (!filter) throw InvalidCast(typeid(*entry), typeid(IFilter));
        filters.push_back(filter);
    }
}

void BaseItemStack::OnStart() {
    EnsureAwake();
    LevelPlayer = LevelPlayerAtRoot(GetTransform());
}

BaseItemStack& BaseItemStack::EnsureInit(HyperCasualSetup::BaseLevelPlayer& player) {
    EnsureAwake();
    LevelPlayer = player;
    return *this;
}

bool BaseItemStack::AddAcceptableClass(const Ref<ItemClass>& itemClass) {
    if (IndexOf(itemClass) >= 0) return false;
    // Items taken in before the class was listed are counted now: with three already held, the new
    // entry starts at 3, so later removals bring it down to 0.
    int held = 0;
    for (const Ref<Item>& item : _items.Values()) held += item && item->Class() == itemClass ? 1 : 0;
    acceptableItems.push_back({itemClass, held});
    return true;
}

int BaseItemStack::IndexOf(const Ref<ItemClass>& itemClass) const {
    for (std::size_t i = 0; i < acceptableItems.size(); ++i) {
        if (acceptableItems[i].itemClass == itemClass) return static_cast<int>(i);
    }
    return -1;
}

bool BaseItemStack::CanAdd(const Item& item) const {
    // Every test must pass: room, then the class list, then each filter. With `maxCount` 5 and
    // five items held, the answer is no whatever the item is.
    if (ItemCount() >= maxCount) return false;
    if (HasClassFilter() && IndexOf(item.Class()) < 0) return false;
    for (const Ref<IFilter>& filter : filters) {
        if (filter && !filter->CanContain(item)) return false;
    }
    return true;
}

void BaseItemStack::CountClass(const Item& item, int change) {
    // An item taken in before its class was listed has no entry to count in.
    const int index = IndexOf(item.Class());
    if (index >= 0) acceptableItems[static_cast<std::size_t>(index)].count += change;
}

bool BaseItemStack::AddItem(Item& item, int& id) {
    id = -1;
    // An item that still has an owner is refused, so it can't be in two stacks at once. A refusal
    // leaves the item untouched and `id` at -1.
    if (!CanAdd(item) || item.Container) return false;
    // Without a configured parent, the first accepted item's parent becomes the one that removed
    // items return to.
    if (!_defaultItemParent) _defaultItemParent = item.GetTransform().Parent();
    if (deactivateItems) item.GetSceneObject().SetActive(false);
    id = _items.AddElement(item);
    Item::SetOwner(item, Ref<Object>(this), id);
    CountClass(item, +1);
    return true;
}

bool BaseItemStack::RemoveItem(Item& item) {
    if (item.Container != Ref<Object>(this)) return false;
    if (deactivateItems) item.GetSceneObject().SetActive(true);
    // The id is read from the item, so this comes before the ownership is released.
    _items.RemoveElement(item.IdInContainer);
    Item::ReleaseOwner(item, Ref<Object>(this));
    if (item.GetTransform().Parent() != _defaultItemParent) {
        item.GetTransform().SetParent(_defaultItemParent, Keep::WorldPose);
    }
    CountClass(item, -1);
    return true;
}

int BaseItemStack::CalculateAcceptableItemCount(const BaseItemStack& source) const {
    if (!HasClassFilter()) return source.ItemCount();
    int count = 0;
    // Adds up the source's own counts for the classes that both stacks list. If this stack lists A
    // and B while the source counts 3 of A and 2 of C, the result is 3.
    for (const ClassRef& entry : acceptableItems) {
        const int index = source.IndexOf(entry.itemClass);
        if (index >= 0) count += source.acceptableItems[static_cast<std::size_t>(index)].count;
    }
    return count;
}

}  // namespace Korvel::IdleGame
