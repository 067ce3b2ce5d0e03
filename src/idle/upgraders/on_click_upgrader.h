#pragma once

#include <optional>

#include "engine/core/math/color.h"
#include "foundation/reuse/a_reusable_item.h"
#include "frame/wallet/multiple_cost_panel.h"
#include "frame/wallet/wallet_component.h"
#include "idle/taps/a_clickable.h"
#include "idle/units/i_unit.h"

namespace Korvel::IdleGame {

/// Buys its unit's next rank from the level's main wallet when tapped, and shows each price row white or red as the
/// wallet can or can't cover it. Without a main wallet nothing is affordable.
class OnClickUpgrader final : public AClickable {
public:
    static void Describe(Fields<OnClickUpgrader>& fields);

    void UpdateVisuals(bool initial);
    void OnMoneyChange(WalletComponent& wallet);
    void UpdateCostColors(bool initial);
    void RefreshMaxedUI(bool maxed);
    void HandleClick() override;

    bool HasEnoughMoney() const { return _hasEnoughMoney; }

    Ref<Component> unitComponent;  ///< Carries the `IUnit`.
    UI::MultipleCostPanel costCollection;
    Ref<Transform> maxedVisual;
    Ref<Transform> upgradeVisual;
    Color moneyColor = Color::White();
    Color moneyNotEnoughColor = Color::Red();
    Ref<AReusableItem> costStateChangedEffect;

protected:
    void OnStart() override;

private:
    int WalletAmount(int currencyId) const;

    Ref<IUnit> _unit;
    Ref<WalletComponent> _wallet;
    std::optional<HyperCasualSetup::ItemCluster> _currentCost;
    bool _hasEnoughMoney = false;
};

}  // namespace Korvel::IdleGame
