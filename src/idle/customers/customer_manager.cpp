/*
 * Keeps one pool of customers for each level player, stored among the player's extras, and passes
 * customers out of it and back.
 */
#include "idle/customers/customer_manager.h"

#include "level/player/level_player.h"

namespace Korvel::IdleGame {

CustomerManager& CustomerManager::GetCache(Core::LevelPlayer& player) {
    std::shared_ptr<CustomerManager> manager;
    // An entry that is there but null is replaced like a missing one.
    if (player.TryGetExtra(c_cacheKey, manager) && manager) return *manager;
    manager = std::make_shared<CustomerManager>();
    player.SetExtra(c_cacheKey, manager);
    return *manager;
}

AI::BaseAI& CustomerManager::InstantiateAi(const Ref<AI::BaseAI>& aiPrefab, Core::LevelPlayer& player) {
    return *_prefabCache.Pop(aiPrefab, player.GetTransform());
}

void CustomerManager::DestroyAi(AI::BaseAI& ai) {
    _prefabCache.Push(Ref<AI::BaseAI>(ai));
}

}  // namespace Korvel::IdleGame
