#pragma once

#include "components/spawners/prefab_spawner_component.h"

namespace Korvel::Farlisk {

class Money;

/// Places one money pickup, which wakes up when the runner reaches the default level end. Input 5 with the treasure's
/// body plays this component's treasure.
class MoneyComponentData final : public Core::Components::PrefabSpawnerData {
public:
    enum Input { TreasureReached = 5 };

    static void Describe(Fields<MoneyComponentData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
    LogicConnections* Connections() override { return &connections; }
    void SetConnections(const LogicConnections& value) override { connections = value; }

    void TreasureEntered();
    const Ref<Farlisk::Money>& Money() const { return _money; }

    bool isLevelEnd = false;
    LogicConnections connections;

private:
    void LateStart(bool completed);
    void OnLevelEnded();

    Ref<Farlisk::Money> _money;
    std::shared_ptr<Core::ComponentMap> _components;
    Ref<Core::LevelPlayer> _player;
};
using MoneyComponent = Core::ComponentDefinitionOf<MoneyComponentData>;

}  // namespace Korvel::Farlisk
