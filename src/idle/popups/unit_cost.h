#pragma once

#include <optional>

#include "frame/wallet/multiple_cost_panel.h"
#include "idle/units/i_unit.h"

namespace Korvel::IdleGame::UI {

/// Shows the unit's next price in the panel, or hides the panel's parent when the unit can't be upgraded and gives no
/// price.
void UpdateUpgradeCost(MultipleCostPanel& panel, const IUnit& unit, std::optional<HyperCasualSetup::ItemCluster>& cost,
                       int defaultItem);

}  // namespace Korvel::IdleGame::UI
