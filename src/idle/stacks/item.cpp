/*
 * Keeps an item's container and id in step, setting and clearing them together, and records the
 * template it came from. A move between containers is a release followed by a new `SetOwner`.
 */
#include "idle/stacks/item.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/scene/scene_object.h"

namespace Korvel::IdleGame {

void Item::Describe(Fields<Item>& fields) {
    fields.Add("PrefabReference", &Item::PrefabReference).Add("_class", &Item::_class);
}

void Item::SetOwner(Item& item, const Ref<Object>& container, int id) {
    if (item.Container) {
        throw InvalidOperation(
            fmt::format("Cannot set owner of an {} which already has an owner", TypeName(typeid(Item))));
    }
    item.Container = container;
    item.IdInContainer = id;
}

void Item::ReleaseOwner(Item& item, const Ref<Object>& container) {
    // A second release with the same container throws too, because the first one left `Container`
    // null.
    if (item.Container != container) {
        throw InvalidOperation(
            fmt::format("Cannot release an {} without specifiying its container.", TypeName(typeid(Item))));
    }
    item.Container = nullptr;
    item.IdInContainer = -1;
}

void Item::Start(const InitArgs& args) {
    const auto spawner = args.GetOwnComponent<Core::BaseComponent>();
    // A missing spawner or prefab ends in a null template.
    const Ref<Transform> prefab = spawner ? spawner->PrefabReference() : nullptr;
    PrefabReference = prefab ? prefab->GetComponent<Item>() : nullptr;
}

}  // namespace Korvel::IdleGame
