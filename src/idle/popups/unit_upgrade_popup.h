#pragma once

#include "foundation/reuse/a_reusable_item.h"
#include "frame/menus/base_menu.h"
#include "frame/wallet/multiple_cost_panel.h"
#include "frame/wallet/wallet_component.h"
#include "idle/popups/popup_opener.h"

namespace Korvel::UI {
class Button;
}

namespace Korvel::IdleGame::UI {

/// The stock popup over a unit: its next price and an upgrade button, paid from the wallet that opened it. It floats
/// in front of the camera over its opener.
class UnitUpgradePopup final : public Korvel::UI::BaseMenu, public IPopup {
public:
    static void Describe(Fields<UnitUpgradePopup>& fields);

    void Prepare() override;
    void UpgradeAction();
    void UpdateVisuals();
    void RefreshMaxedUI(bool maxed);

    std::string TriggerTag() const override { return std::string(WalletComponent::c_tag); }
    bool ShouldOpen(TriggerUnitExtension& opener, Collider& trigger) override;
    void OnOpen(TriggerUnitExtension& opener) override;
    void OnClose(TriggerUnitExtension& opener) override;

    const Ref<IUnit>& Unit() const { return _unit; }

    MultipleCostPanel costCollection;
    Ref<Transform> maxedLabel;
    Ref<Korvel::UI::Button> upgradeButton;
    float cameraOffset = 1;
    Ref<AReusableItem> notEnoughMoneyEffect;

protected:
    // The menu's own open and close stay reachable beside the popup's.
    using BaseMenu::OnClose;
    using BaseMenu::OnOpen;

    void OnLateFrame() override;

private:
    Ref<IUnit> _unit;
    Ref<TriggerUnitExtension> _opener;
    Ref<WalletComponent> _enteringWallet;
};

}  // namespace Korvel::IdleGame::UI
