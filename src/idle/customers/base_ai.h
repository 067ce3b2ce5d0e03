#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"

namespace Korvel {
class NavMeshAgent;
}

namespace Korvel::IdleGame {

class ShopSpawnerData;

/// A kind of spot that customers visit, such as a counter or the exit; only its identity counts.
class CustomerTarget final : public Asset {
public:
    static void Describe(Fields<CustomerTarget>&) {}
};

namespace AI {

/// A visiting customer: it heads for a shelf of its shop, then for a spot of each kind in its queue in turn. Its agent
/// plans the way and stays put; the customer's own template walks it along `Path`.
class BaseAI : public Behaviour {
public:
    static void Describe(Fields<BaseAI>& fields);

    void SetTarget(const Ref<Transform>& target);
    /// Also moves on to the next kind in the queue.
    void SetNextTarget(const Ref<Transform>& target);
    void RecalculatePath();
    void SetShop(const Ref<ShopSpawnerData>& shop) { _targetShop = shop; }
    /// Starts the queue over, for a customer taken from the pool.
    void ResetCustomer() { _currentTargetIndex = 0; }

    const Ref<Transform>& Target() const { return _target; }
    const Ref<ShopSpawnerData>& TargetShop() const { return _targetShop; }
    /// The planned corners; empty without a path.
    const std::vector<Vector3>& Path() const;
    const std::vector<Ref<CustomerTarget>>& currentTargetQueue() const { return _targetQueue; }
    int currentTargetIndex() const { return _currentTargetIndex; }
    const Ref<NavMeshAgent>& Agent() const { return _agent; }

protected:
    Ref<Transform> _target;
    Ref<ShopSpawnerData> _targetShop;
    Ref<NavMeshAgent> _agent;
    std::vector<Ref<CustomerTarget>> _targetQueue;
    int _currentTargetIndex = 0;
};

}  // namespace AI
}  // namespace Korvel::IdleGame
