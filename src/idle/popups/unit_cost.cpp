/*
 * Gives a unit's next upgrade price to both a panel and the caller.
 */
#include "idle/popups/unit_cost.h"

#include "idle/units/unit_spawner_component.h"

namespace Korvel::IdleGame::UI {

void UpdateUpgradeCost(MultipleCostPanel& panel, const IUnit& unit, std::optional<HyperCasualSetup::ItemCluster>& cost,
                       int defaultItem) {
    const bool upgradable = UnitUtils::CanBeUpgraded(unit);
    if (const Ref<Transform> parent = panel.CurrentParent()) parent->GetSceneObject().SetActive(upgradable);
    // Cleared before the early return, so a price from an earlier call can't linger in the
    // caller's variable.
    cost.reset();
    if (!upgradable) return;
    cost = unit.Spawner()->GetUpgradeCost();
    panel.UpdateCost(*cost, defaultItem);
}

}  // namespace Korvel::IdleGame::UI
