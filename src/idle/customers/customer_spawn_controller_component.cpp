/*
 * Runs the flow of customers through a level's shops. The controller puts itself among the
 * player's extras, where spawn points and spots find it to register, and a routine that rearms
 * itself tries to add one customer at a time. When a customer touches a spot of the kind it is due
 * at, the spot calls the controller, which sends it on to the next kind or back to the pool. The
 * customer counts go up in `TrySpawn` and down in `CustomerExit`, and the two have to stay
 * matched.
 */
#include "idle/customers/customer_spawn_controller_component.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics3d/collider.h"
#include "frame/levels/base_level_player.h"
#include "idle/customers/customer_manager.h"
#include "idle/customers/shop_spawner_component.h"
#include "idle/stacks/base_item_stack.h"
#include "idle/units/animation_based_unit.h"
#include "level/player/level_player.h"

namespace Korvel::IdleGame {

namespace {
/// Its spot or spawn point joins the controller one fixed tick after its own start, once the controller has started.
template <class T>
void RegisterWith(const Ref<Core::LevelPlayer>& player, T& joining) {
    // Without a player or a controller nothing is registered, and no error is raised.
    if (!player) return;
    if (const auto controller = CustomerSpawnControllerData::Get(*player)) controller->Register(joining);
}
}  // namespace

void CustomerList::CustomerType::Describe(Fields<CustomerType>& fields) {
    fields.Add("customerName", &CustomerType::customerName)
        .Add("customerRate", &CustomerType::customerRate)
        .Add("customerPrefabs", &CustomerType::customerPrefabs);
}

void CustomerList::Describe(Fields<CustomerList>& fields) {
    fields.Add("customers", &CustomerList::customers);
}

void CustomerSpawner::Start(const InitArgs& args) {
    _player = args.player;
    args.player->FixedRoutineManager().DoAction(Bind(this, &CustomerSpawner::Join));
}

void CustomerSpawner::Join(bool completed) {
    if (completed) RegisterWith(_player, *this);
}

void CustomerAction::Describe(Fields<CustomerAction>& fields) {
    fields.Add("target", &CustomerAction::target);
}

void CustomerAction::Start(const InitArgs& args) {
    _player = args.player;
    args.player->FixedRoutineManager().DoAction(Bind(this, &CustomerAction::Join));
}

void CustomerAction::Join(bool completed) {
    if (completed) RegisterWith(_player, *this);
}

void CustomerAction::OnTriggerBegan(Collider& other) {
    if (!other.GetSceneObject().HasTag(c_key)) return;
    const Ref<AI::BaseAI> customer = other.GetComponent<AI::BaseAI>();
    if (!customer) return;
    // The callback is set by `Register`, so an empty one means that this spot hasn't joined yet.
    if (!customerTargetAciton) {
        // A spot that came with a shop unit's object was never started by a spawner.
        if (const auto unit = GetComponentInParent<AnimationBasedUnit>()) {
            RegisterWith(Ref<Core::LevelPlayer>(LevelPlayerAtRoot(unit->GetTransform())), *this);
        }
        if (!customerTargetAciton) return;
    }
    const auto& queue = customer->currentTargetQueue();
    const int index = customer->currentTargetIndex();
    if (index < 0 || index >= static_cast<int>(queue.size())) return;
    // Customers also cross spots of other kinds on their way; only the kind at their current place
    // in the queue counts as an arrival.
    if (queue[static_cast<std::size_t>(index)] == target) customerTargetAciton(*customer);
}

void CustomerSpawnControllerData::Describe(Fields<CustomerSpawnControllerData>& fields) {
    fields.Base<BaseComponent>()
        .Add("spawnRate", &CustomerSpawnControllerData::spawnRate)
        .Add("spawnCooltime", &CustomerSpawnControllerData::spawnCooltime)
        .Add("_customerList", &CustomerSpawnControllerData::_customerList);
}

Ref<CustomerSpawnControllerData> CustomerSpawnControllerData::Get(const Core::LevelPlayer& player) {
    return player.GetExtra<CustomerSpawnControllerData>(cs_key);
}

void CustomerSpawnControllerData::Start(const InitArgs& args) {
    _player = args.player;
    _player->SetExtra(cs_key, Ref<CustomerSpawnControllerData>(this));
    // Whatever had registered before this point would be forgotten, which is why spawn points and
    // spots join a tick after their own start.
    _triggers.clear();
    _spawnZones.clear();
    _shops.clear();
    // The first attempt comes after this delay and one full `spawnCooltime`.
    _player->GetRoutineManager().DoAction(Bind(this, &CustomerSpawnControllerData::ArmSpawnLoop), 0.1f);
}

void CustomerSpawnControllerData::ArmSpawnLoop(bool completed) {
    if (completed && _player) {
        _player->FixedRoutineManager().DoAction(Bind(this, &CustomerSpawnControllerData::SpawnCustomerLoop),
                                                spawnCooltime);
    }
}

void CustomerSpawnControllerData::Register(CustomerSpawner& spawner) {
    _spawnZones.emplace_back(spawner);
}

// Spots are grouped by kind, so that a customer can be given any one of those that serve the same
// purpose. The first spot of a kind starts its group.
void CustomerSpawnControllerData::Register(CustomerAction& action) {
    action.customerTargetAciton = Bind(this, &CustomerSpawnControllerData::SetCustomerNextTarget);
    if (std::vector<Ref<Transform>>* spots = SpotsOf(action.target)) {
        spots->emplace_back(action.GetTransform());
    } else {
        _triggers.push_back({action.target, {action.GetTransform()}});
    }
}

void CustomerSpawnControllerData::Register(ShopSpawnerData& shop) {
    _shops.emplace_back(shop);
}

// The result points into `_triggers`, so it is for immediate use, not for keeping. It is null for
// a kind without a registered spot.
std::vector<Ref<Transform>>* CustomerSpawnControllerData::SpotsOf(const Ref<CustomerTarget>& kind) {
    for (auto& [each, spots] : _triggers) {
        if (each == kind) return &spots;
    }
    return nullptr;
}

void CustomerSpawnControllerData::SpawnCustomerLoop(bool completed) {
    if (!completed || !_player) return;
    TrySpawn();
    // Rearmed after an attempt that added nobody as well, so a full level is simply tried again
    // later.
    _player->FixedRoutineManager().DoAction(Bind(this, &CustomerSpawnControllerData::SpawnCustomerLoop), spawnCooltime);
}

void CustomerSpawnControllerData::TrySpawn() {
    if (_shops.empty()) return;
    // The limit is added up anew each time, as shops appear and their limits change. Two active
    // shops with limits of 3 and 4 allow 7 customers, and an eighth has to wait.
    _maxCustomer = 0;
    for (const Ref<ShopSpawnerData>& shop : _shops) {
        if (shop && shop->Instance() && shop->Instance()->GetSceneObject().IsActiveInHierarchy()) {
            _maxCustomer += shop->currentCustomerLimit();
        }
    }
    if (_currentCustomers >= _maxCustomer) return;
    // With a `spawnRate` of 0.3, a drawn 0.29 goes on and a drawn 0.3 ends the attempt.
    if (Random::Generator().Value() >= spawnRate || !CanSpawn()) return;
    _allChance = 0;
    for (const Ref<ShopSpawnerData>& shop : _shops) {
        const bool active = shop && shop->Instance() && shop->Instance()->GetSceneObject().IsActiveInHierarchy();
        if (active && shop->isAvaliableForCustomer()) _allChance += shop->currentCustomerRate();
    }
    // Both are chosen before a customer leaves the pool, so that a failed choice leaves none stranded.
    const Ref<AI::BaseAI> prefab = GetRandomCustomer();
    const Ref<ShopSpawnerData> shop = prefab ? GetRandomShop() : nullptr;
    if (!shop) return;
    AI::BaseAI& customer = CustomerManager::GetCache(*_player).InstantiateAi(prefab, *_player);
    customer.ResetCustomer();
    const int zone = Random::Generator().Range(0, static_cast<int>(_spawnZones.size()));
    const Vector3 spawnPoint = _spawnZones[static_cast<std::size_t>(zone)]->GetTransform().Position();
    customer.GetTransform().SetPosition(spawnPoint);
    // The agent is moved along with the transform, and before `SetTarget`, so that the path is
    // planned from the spawn point and not from where a pooled customer last stood.
    if (customer.Agent()) customer.Agent()->Warp(spawnPoint);
    ++shop->currentCustomers;
    // `CustomerExit` lowers the count of the shop remembered here, so it has to be the one whose
    // count was just raised.
    customer.SetShop(shop);
    customer.SetTarget(shop->GetRandomStack());
    ++_currentCustomers;
}

// Picks a type by weight, then one of its prefabs evenly. With rates of 1 and 3 the draw runs up
// to 4: 0.5 takes the first type, while 2.5 passes its sum of 1 and takes the second.
Ref<AI::BaseAI> CustomerSpawnControllerData::GetRandomCustomer() const {
    if (!_customerList || _customerList->customers.empty()) return nullptr;
    const auto& types = _customerList->customers;
    float total = 0;
    for (const auto& type : types) total += type.customerRate;
    const float drawn = Random::Generator().Range(0.0f, total);
    const CustomerList::CustomerType* chosen = &types.front();
    float sum = 0;
    for (const auto& type : types) {
        sum += type.customerRate;
        if (sum >= drawn) {
            chosen = &type;
            break;
        }
    }
    // A type without prefabs can still be drawn; the attempt then adds nobody.
    if (chosen->customerPrefabs.empty()) return nullptr;
    const int index = Random::Generator().Range(0, static_cast<int>(chosen->customerPrefabs.size()));
    return chosen->customerPrefabs[static_cast<std::size_t>(index)];
}

Ref<ShopSpawnerData> CustomerSpawnControllerData::GetRandomShop() const {
    std::vector<Ref<ShopSpawnerData>> candidates;
    // A shop has a limit and a rate only once it shows.
    for (const Ref<ShopSpawnerData>& shop : _shops) {
        if (shop && shop->IsVisible() && shop->isAvaliableForCustomer()) candidates.push_back(shop);
    }
    if (candidates.empty()) return nullptr;
    // The draw covers exactly the shops that can be chosen, so none gets the share of one that can't.
    float total = 0;
    for (const Ref<ShopSpawnerData>& shop : candidates) total += shop->currentCustomerRate();
    // With rates of 2 and 1 the draw runs up to 3: 2.4 passes the first shop's sum of 2 and takes
    // the second.
    const float drawn = Random::Generator().Range(0.0f, total);
    float sum = 0;
    for (const Ref<ShopSpawnerData>& shop : candidates) {
        sum += shop->currentCustomerRate();
        if (sum >= drawn) return shop;
    }
    return candidates.back();
}

void CustomerSpawnControllerData::SetCustomerNextTarget(AI::BaseAI& customer) {
    // Entry 0 is passed over, as the index is still 0 while the customer heads for its shelf. With
    // three kinds in the queue it is sent to entries 1 and 2; after that the next would be 3, past
    // the end, and it leaves.
    const std::size_t next = static_cast<std::size_t>(customer.currentTargetIndex()) + 1;
    const auto& queue = customer.currentTargetQueue();
    if (next >= queue.size()) {
        CustomerExit(customer);
        return;
    }
    std::vector<Ref<Transform>>* spots = SpotsOf(queue[next]);
    if (!spots || spots->empty()) {
        throw InvalidOperation(fmt::format("{}: no spot of the kind that comes next in its queue.", customer.Name()));
    }
    const int chosen = Random::Generator().Range(0, static_cast<int>(spots->size()));
    // Target and index advance together, so that `OnTriggerBegan` now waits for the new kind and
    // ignores the spot just left.
    customer.SetNextTarget((*spots)[static_cast<std::size_t>(chosen)]);
}

// Gives back the places taken in `TrySpawn`, in the shop and in the total, which makes room for
// another customer, and then returns this one to the pool for reuse.
void CustomerSpawnControllerData::CustomerExit(AI::BaseAI& customer) {
    if (const Ref<ShopSpawnerData>& shop = customer.TargetShop()) --shop->currentCustomers;
    --_currentCustomers;
    CustomerManager::GetCache(*_player).DestroyAi(customer);
}

}  // namespace Korvel::IdleGame
