/*
 * Sells a unit's next rank for a tap. `UpdateVisuals` fetches the price into `_currentCost`, and
 * `HandleClick` charges that same stored price, upgrades through the unit's spawner and refreshes
 * everything. A change in the wallet only recolours the rows; it doesn't read the price again.
 */
#include "idle/upgraders/on_click_upgrader.h"

#include "engine/core/error.h"
#include "engine/ui/text/text.h"
#include "frame/levels/base_level_player.h"
#include "frame/wallet/ui_money_extension.h"
#include "idle/popups/unit_cost.h"
#include "idle/units/unit_spawner_component.h"

namespace Korvel::IdleGame {

void OnClickUpgrader::Describe(Fields<OnClickUpgrader>& fields) {
    fields.Base<AClickable>()
        .Add("unitComponent", &OnClickUpgrader::unitComponent)
        .Add("costCollection", &OnClickUpgrader::costCollection)
        .Add("maxedVisual", &OnClickUpgrader::maxedVisual)
        .Add("upgradeVisual", &OnClickUpgrader::upgradeVisual)
        .Add("moneyColor", &OnClickUpgrader::moneyColor)
        .Add("moneyNotEnoughColor", &OnClickUpgrader::moneyNotEnoughColor)
        .Add("costStateChangedEffect", &OnClickUpgrader::costStateChangedEffect);
}

void OnClickUpgrader::OnStart() {
    AClickable::OnStart();
    _unit = unitComponent.As<IUnit>();
    if (!_unit) throw InvalidOperation(Name() + ": the unit component must be a unit.");
    if (_player && UI::UIMoneyExtension::TryGetMainWallet(*_player, _wallet)) {
        _wallet->onChange += Bind(this, &OnClickUpgrader::OnMoneyChange);
    }
    UpdateVisuals(true);
}

// The price comes first, because the colours are worked out from `_currentCost`.
void OnClickUpgrader::UpdateVisuals(bool initial) {
    UI::UpdateUpgradeCost(costCollection, *_unit, _currentCost, -1);
    RefreshMaxedUI(!UnitUtils::CanBeUpgraded(*_unit));
    UpdateCostColors(initial);
}

void OnClickUpgrader::OnMoneyChange(WalletComponent& /*wallet*/) {
    UpdateCostColors(false);
}

int OnClickUpgrader::WalletAmount(int currencyId) const {
    return _wallet ? _wallet->GetAmount(currencyId) : 0;
}

// With 50 and 2 in the wallet against prices of 30 and 5, the first row is affordable, the second
// is not, and `enough` ends false.
void OnClickUpgrader::UpdateCostColors(bool initial) {
    if (!_currentCost) return;
    bool enough = true;
    const auto& rows = _currentCost->Items();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool affordable = WalletAmount(rows[i].id) >= rows[i].count;
        enough = enough && affordable;
        const int index = static_cast<int>(i);
        // A price beyond the panel's rows has no text to colour, but it has already counted
        // towards `enough`.
        if (index >= costCollection.Count()) continue;
        if (const Ref<Korvel::UI::Text> text = costCollection[index]->TryGetText(0)) {
            text->color = affordable ? moneyColor : moneyNotEnoughColor;
        }
    }
    // The effect marks only the change from too little to enough, so the old flag is tested before
    // it is overwritten.
    if (!_hasEnoughMoney && enough && !initial && costStateChangedEffect) costStateChangedEffect->Play();
    _hasEnoughMoney = enough;
}

void OnClickUpgrader::RefreshMaxedUI(bool maxed) {
    if (maxedVisual) maxedVisual->GetSceneObject().SetActive(maxed);
    if (upgradeVisual) upgradeVisual->GetSceneObject().SetActive(!maxed);
    SetEnabled(!maxed);
}

void OnClickUpgrader::HandleClick() {
    AClickable::HandleClick();
    if (!_unit || !UnitUtils::CanBeUpgraded(*_unit) || !_currentCost || !_wallet) return;
    bool mismatch = false;
    // The upgrade depends on the payment succeeding; the refresh follows it so that the next
    // rank's price is shown.
    if (_wallet->TryRemove(*_currentCost, mismatch)) {
        _unit->Spawner()->Upgrade();
        UpdateVisuals(false);
    }
}

}  // namespace Korvel::IdleGame
