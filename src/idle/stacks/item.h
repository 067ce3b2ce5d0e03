#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "level/model/component_extension.h"

namespace Korvel::IdleGame {

/// A kind of item; only its identity counts.
class ItemClass final : public Asset {
public:
    static void Describe(Fields<ItemClass>&) {}
};

/// A carried thing (a box, a coin) with at most one owner at a time.
class Item final : public Component, public Core::Components::IComponentExtension {
public:
    static void Describe(Fields<Item>& fields);

    /// Throws when the item already has an owner.
    static void SetOwner(Item& item, const Ref<Object>& container, int id);
    /// Throws when `container` isn't the item's owner.
    static void ReleaseOwner(Item& item, const Ref<Object>& container);

    /// Remembers the template of the placed component that made it, to be recycled into.
    void Start(const InitArgs& args) override;

    const Ref<ItemClass>& Class() const { return _class; }

    Ref<Object> Container;
    int IdInContainer = -1;  ///< -1 while it has no owner.
    Ref<Item> PrefabReference;

private:
    Ref<ItemClass> _class;
};

}  // namespace Korvel::IdleGame
