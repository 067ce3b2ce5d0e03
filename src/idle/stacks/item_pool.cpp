/*
 * Shares one pool per player, stored among the player's extras, and files items under their
 * template for reuse.
 */
#include "idle/stacks/item_pool.h"

#include "level/player/level_player.h"

namespace Korvel::IdleGame {

ItemPool& ItemPool::Get(Core::LevelPlayer& player) {
    if (const Ref<ItemPool> pool = player.GetExtra<ItemPool>(Value(std::string(c_key)))) return *pool;
    ItemPool& pool = SceneObject::Create("item pool", player.GetTransform()).AddComponent<ItemPool>();
    player.SetExtra(Value(std::string(c_key)), Value(Ref<ItemPool>(pool)));
    return pool;
}

Item& ItemPool::SpawnItem(const Ref<Item>& prefab, const Ref<Transform>& parent, Vector3 localPosition,
                          Quaternion localRotation) {
    Item& item = *_pool.Pop(prefab, parent);
    // `Recycle` uses this as the key, so it is set on spawn and must stay unchanged until the item
    // goes back.
    item.PrefabReference = prefab;
    item.GetTransform().SetLocalPosition(localPosition);
    item.GetTransform().SetLocalRotation(localRotation);
    return item;
}

void ItemPool::Recycle(Item& instance) {
    _pool.Push(instance.PrefabReference, instance);
}

}  // namespace Korvel::IdleGame
