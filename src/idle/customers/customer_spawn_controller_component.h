#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/physics3d/contact_handlers.h"
#include "engine/scene/component.h"
#include "idle/customers/base_ai.h"
#include "level/model/component_definition.h"
#include "level/model/component_extension.h"

namespace Korvel::IdleGame {

class ShopSpawnerData;

/// The kinds of customers of a level, each with a relative weight and its templates.
class CustomerList final : public Asset {
public:
    struct CustomerType {
        static void Describe(Fields<CustomerType>& fields);
        std::string customerName;
        float customerRate = 1;
        std::vector<Ref<AI::BaseAI>> customerPrefabs;
    };

    static void Describe(Fields<CustomerList>& fields);

    std::vector<CustomerType> customers;
};

/// A point where customers appear.
class CustomerSpawner final : public Component, public Core::Components::IComponentExtension {
public:
    static void Describe(Fields<CustomerSpawner>&) {}
    void Start(const InitArgs& args) override;

private:
    void Join(bool completed);
    Ref<Core::LevelPlayer> _player;
};

/// A spot of one kind that customers visit; touching it sends a customer that expects this kind on to the next.
class CustomerAction final : public Component, public Core::Components::IComponentExtension, public ITriggerHandler {
public:
    static constexpr std::string_view c_key = "Customer";

    static void Describe(Fields<CustomerAction>& fields);
    void Start(const InitArgs& args) override;
    void OnTriggerBegan(Collider& other) override;

    Ref<CustomerTarget> target;
    Callback<void(AI::BaseAI&)> customerTargetAciton;  ///< Set by the controller.

private:
    void Join(bool completed);
    Ref<Core::LevelPlayer> _player;
};

/// Runs the customers' visits: every `spawnCooltime` seconds, while the active shops have room, it may send in a
/// customer of a kind chosen by weight to a shop chosen by the shops' rates, and then routes it from spot to spot.
class CustomerSpawnControllerData final : public Core::BaseComponent {
public:
    static constexpr std::string_view cs_key = "cs_key";

    static void Describe(Fields<CustomerSpawnControllerData>& fields);

    static Ref<CustomerSpawnControllerData> Get(const Core::LevelPlayer& player);

    void Start(const InitArgs& args) override;
    void Register(CustomerSpawner& spawner);
    void Register(CustomerAction& action);
    void Register(ShopSpawnerData& shop);
    bool CanSpawn() const { return !_spawnZones.empty() && !_triggers.empty(); }

    /// The callback of every registered spot.
    void SetCustomerNextTarget(AI::BaseAI& customer);
    void CustomerExit(AI::BaseAI& customer);

    /// Null when there is no kind or template.
    Ref<AI::BaseAI> GetRandomCustomer() const;
    /// Null when no shop is visible and has room.
    Ref<ShopSpawnerData> GetRandomShop() const;

    int CurrentCustomers() const { return _currentCustomers; }
    int MaxCustomer() const { return _maxCustomer; }

    float spawnRate = 1;
    float spawnCooltime = 1;
    Ref<CustomerList> _customerList;

private:
    void ArmSpawnLoop(bool completed);
    void SpawnCustomerLoop(bool completed);
    void TrySpawn();
    std::vector<Ref<Transform>>* SpotsOf(const Ref<CustomerTarget>& kind);

    std::vector<Ref<ShopSpawnerData>> _shops;
    std::vector<Ref<CustomerSpawner>> _spawnZones;
    std::vector<std::pair<Ref<CustomerTarget>, std::vector<Ref<Transform>>>> _triggers;
    Ref<Core::LevelPlayer> _player;
    int _maxCustomer = 0;
    float _allChance = 0;
    int _currentCustomers = 0;
};
using CustomerSpawnControllerComponent = Core::ComponentDefinitionOf<CustomerSpawnControllerData>;

}  // namespace Korvel::IdleGame
