/*
 * Looks up a shop's customer limit and rate by its current rank and enters the shop with the
 * level's customer controller. Start finds the shelves under the unit's instance, then passes
 * InitShop to the player's fixed routine manager; InitShop does the registering.
 */
#include "idle/customers/shop_spawner_component.h"

#include "idle/customers/customer_spawn_controller_component.h"
#include "idle/customers/shop_stack_depositer.h"
#include "level/player/level_player.h"

namespace Korvel::IdleGame {

namespace {
// A rank outside the list gives zero: with limits {2, 4}, rank 1 gives 4, while ranks -1 and 2
// give 0, which leaves the shop no room for customers.
template <class T>
T AtRank(const std::vector<T>& values, int rank) {
    return rank >= 0 && rank < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(rank)] : T();
}
}  // namespace

void ShopSpawnerData::Describe(Fields<ShopSpawnerData>& fields) {
    fields.Base<UnitSpawnerData>()
        .Add("customerRate", &ShopSpawnerData::customerRate)
        .Add("customerLimit", &ShopSpawnerData::customerLimit);
}

void ShopSpawnerData::Start(const InitArgs& args) {
    UnitSpawnerData::Start(args);
    if (Instance()) _stackDepositer = Instance()->GetSceneObject().GetComponentInChildren<ShopStackDepositer>();
    args.player->FixedRoutineManager().DoAction(Bind(this, &ShopSpawnerData::InitShop));
}

void ShopSpawnerData::InitShop(bool completed) {
    // An action that did not complete registers nothing.
    if (!completed || !GetLevelPlayer()) return;
    if (const auto controller = CustomerSpawnControllerData::Get(*GetLevelPlayer())) controller->Register(*this);
}

int ShopSpawnerData::currentCustomerLimit() const {
    return AtRank(customerLimit, Rank());
}

float ShopSpawnerData::currentCustomerRate() const {
    return AtRank(customerRate, Rank());
}

Ref<Transform> ShopSpawnerData::GetRandomStack() const {
    return _stackDepositer ? _stackDepositer->GetRandomStack() : nullptr;
}

}  // namespace Korvel::IdleGame
