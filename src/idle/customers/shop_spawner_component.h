#pragma once

#include <vector>

#include "idle/units/unit_spawner_component.h"

namespace Korvel::IdleGame {

class ShopStackDepositer;

/// A unit that customers visit: its rank sets how many may be inside at once and how often it is chosen.
class ShopSpawnerData final : public UnitSpawnerData {
public:
    static void Describe(Fields<ShopSpawnerData>& fields);

    void Start(const InitArgs& args) override;

    /// 0 before the shop has a rank, and for ranks without a value.
    int currentCustomerLimit() const;
    float currentCustomerRate() const;
    bool isAvaliableForCustomer() const { return currentCustomers < currentCustomerLimit(); }
    /// A random shelf; absent without shelves.
    Ref<Transform> GetRandomStack() const;
    /// Joins the level's customer controller.
    void InitShop(bool completed);

    std::vector<float> customerRate;  ///< By rank.
    std::vector<int> customerLimit;   ///< By rank.
    int currentCustomers = 0;

private:
    Ref<ShopStackDepositer> _stackDepositer;
};
using ShopSpawnerComponent = Core::ComponentDefinitionOf<ShopSpawnerData>;

}  // namespace Korvel::IdleGame
