/*
 * Sells one upgrade per button press and redraws the price afterwards. ShouldOpen stores the
 * wallet of the entering collider, OnOpen then finds the unit among the opener's parents, and
 * UpgradeAction needs both for a sale. OnClose drops only the wallet.
 */
#include "idle/popups/unit_upgrade_popup.h"

#include "engine/render/camera.h"
#include "engine/ui/widgets/button.h"
#include "idle/popups/unit_cost.h"

namespace Korvel::IdleGame::UI {

void UnitUpgradePopup::Describe(Fields<UnitUpgradePopup>& fields) {
    fields.Base<BaseMenu>()
        .Add("costCollection", &UnitUpgradePopup::costCollection)
        .Add("maxedLabel", &UnitUpgradePopup::maxedLabel)
        .Add("upgradeButton", &UnitUpgradePopup::upgradeButton)
        .Add("cameraOffset", &UnitUpgradePopup::cameraOffset)
        .Add("notEnoughMoneyEffect", &UnitUpgradePopup::notEnoughMoneyEffect);
}

void UnitUpgradePopup::Prepare() {
    BaseMenu::Prepare();
    if (!upgradeButton) return;
    // Cleared first, so preparing the menu again doesn't make one press buy twice.
    upgradeButton->onClick.Clear();
    upgradeButton->onClick += Bind(this, &UnitUpgradePopup::UpgradeAction);
}

bool UnitUpgradePopup::ShouldOpen(TriggerUnitExtension& /*opener*/, Collider& trigger) {
    return WalletComponent::TryGet(trigger, _enteringWallet);
}

void UnitUpgradePopup::OnOpen(TriggerUnitExtension& opener) {
    _unit = opener.GetComponentInParent<IUnit>();
    _opener = opener;
    UpdateVisuals();
}

void UnitUpgradePopup::OnClose(TriggerUnitExtension& /*opener*/) {
    _enteringWallet = nullptr;
}

void UnitUpgradePopup::UpgradeAction() {
    if (!_unit || !UnitUtils::CanBeUpgraded(*_unit)) return;
    const Ref<UnitSpawnerData> spawner = _unit->Spawner();
    bool mismatch = false;
    // The price is paid before the upgrade, since it belongs to the present rank. Without a
    // wallet, or when the removal fails, the unit stays as it is.
    if (_enteringWallet && _enteringWallet->TryRemove(spawner->GetUpgradeCost(), mismatch)) {
        spawner->Upgrade();
    } else if (notEnoughMoneyEffect) {
        notEnoughMoneyEffect->Play();
    }
    UpdateVisuals();
}

void UnitUpgradePopup::UpdateVisuals() {
    if (!_unit) return;
    std::optional<HyperCasualSetup::ItemCluster> cost;
    UpdateUpgradeCost(costCollection, *_unit, cost, 0);
    RefreshMaxedUI(!UnitUtils::CanBeUpgraded(*_unit));
}

void UnitUpgradePopup::RefreshMaxedUI(bool maxed) {
    if (maxedLabel) maxedLabel->GetSceneObject().SetActive(maxed);
    if (upgradeButton) upgradeButton->GetSceneObject().SetActive(!maxed);
}

void UnitUpgradePopup::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !_opener) return;
    const Transform& eye = camera->GetTransform();
    const Vector3 forward = eye.Forward();
    const Vector3 opener = _opener->GetTransform().Position();
    Transform& own = GetTransform();
    own.SetRotation(eye.Rotation());
    if (camera->orthographic) {
        // Moves the popup along the view direction until its depth equals `cameraOffset`: an
        // opener 10 deep with an offset of 1 gives a shift of 9 towards the camera, which leaves
        // its place on screen unchanged.
        own.SetPosition(opener - forward * (Vector3::Dot(forward, opener - eye.Position()) - cameraOffset));
    } else {
        // Here the popup sits on the line from the eye to the opener, `cameraOffset` from the eye,
        // so it covers the opener at any distance.
        own.SetPosition(eye.Position() + (opener - eye.Position()).Normalized() * cameraOffset);
    }
}

}  // namespace Korvel::IdleGame::UI
