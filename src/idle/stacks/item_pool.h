#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "foundation/pools/prefab_cache.h"
#include "idle/stacks/item.h"

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::IdleGame {

/// The level's idle items, by template: spawning takes one back before copying the template again.
class ItemPool final : public Component {
public:
    static constexpr std::string_view c_key = "gnr_itm_pll";

    static void Describe(Fields<ItemPool>&) {}

    /// Made on first use, under the player.
    static ItemPool& Get(Core::LevelPlayer& player);

    Item& SpawnItem(const Ref<Item>& prefab, const Ref<Transform>& parent, Vector3 localPosition,
                    Quaternion localRotation = Quaternion::Identity());
    void Recycle(Item& instance);

private:
    PrefabCache<Item> _pool{true, false};
};

}  // namespace Korvel::IdleGame
