#pragma once

#include "foundation/pools/prefab_cache.h"
#include "idle/customers/base_ai.h"

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::IdleGame {

/// The level's pool of customers: a customer goes back without naming its template.
class CustomerManager final : public Object {
public:
    static constexpr std::string_view c_cacheKey = "aiChrCache";

    /// Made on first use.
    static CustomerManager& GetCache(Core::LevelPlayer& player);

    AI::BaseAI& InstantiateAi(const Ref<AI::BaseAI>& aiPrefab, Core::LevelPlayer& player);
    void DestroyAi(AI::BaseAI& ai);

private:
    PrefabCache<AI::BaseAI> _prefabCache{true, true};
};

}  // namespace Korvel::IdleGame
