/*
 * Runs a timed purchase around _pendingWallet. TriggerEntered stores the wallet and starts a
 * routine whose progress drives the loading animation and whose completion takes the money and
 * upgrades the unit; TriggerExited stops that routine. While one wallet is pending, others that
 * enter are ignored. The balance is checked on entry and again at payment, because it may change
 * during the delay.
 */
#include "idle/upgraders/on_stand_unit_upgrader.h"

#include "engine/animator/animator.h"
#include "frame/levels/base_level_player.h"
#include "idle/popups/unit_cost.h"
#include "idle/units/unit_spawner_component.h"

namespace Korvel::IdleGame {

void OnStandUnitUpgrader::Describe(Fields<OnStandUnitUpgrader>& fields) {
    fields.Base<TriggerUnitExtension>()
        .Add("paymentDelay", &OnStandUnitUpgrader::paymentDelay)
        .Add("animator", &OnStandUnitUpgrader::animator)
        .Add("loadingAnimation", &OnStandUnitUpgrader::loadingAnimation)
        .Add("notEnoughMoneyAnimation", &OnStandUnitUpgrader::notEnoughMoneyAnimation)
        .Add("animationLayer", &OnStandUnitUpgrader::animationLayer)
        .Add("costPanel", &OnStandUnitUpgrader::costPanel)
        .Add("notEnoughMoneyEffect", &OnStandUnitUpgrader::notEnoughMoneyEffect);
}

bool OnStandUnitUpgrader::CanBeUpgraded() const {
    return _unit && UnitUtils::CanBeUpgraded(*_unit);
}

void OnStandUnitUpgrader::Initialize(const Ref<IUnit>& /*unit*/) {
    UpdateForNextLevel();
}

void OnStandUnitUpgrader::UpdateForNextLevel() {
    if (!CanBeUpgraded()) {
        _nextUpgradeCost.reset();
        GetSceneObject().SetActive(false);
        return;
    }
    GetSceneObject().SetActive(true);
    UI::UpdateUpgradeCost(costPanel, *_unit, _nextUpgradeCost, -1);
}

void OnStandUnitUpgrader::TriggerEntered(Collider& trigger, int /*newCount*/) {
    Ref<WalletComponent> wallet;
    if (!CanBeUpgraded() || _pendingWallet || !WalletComponent::TryGet(trigger, wallet)) return;
    bool mismatch = false;
    // An empty cost counts as not enough money, so no wait starts without a known price.
    if (!_nextUpgradeCost || !wallet->HasEnough(*_nextUpgradeCost, mismatch)) {
        DoNotEnoughMoneyAction();
        return;
    }
    _pendingWallet = wallet;
    _waitingRoutine = _unit->Spawner()->Player()->GetRoutineManager().DoAction(
        Bind(this, &OnStandUnitUpgrader::DelayTimerEnd), paymentDelay,
        Bind(this, &OnStandUnitUpgrader::UpdateWaitingAnim));
}

void OnStandUnitUpgrader::UpdateWaitingAnim(float progress, const Value& /*data*/) {
    SetAnimationProgress(loadingAnimation, progress);
}

void OnStandUnitUpgrader::SetAnimationProgress(StateId state, float progress) {
    if (animator) animator->Play(state, animationLayer, progress);
}

void OnStandUnitUpgrader::DelayTimerEnd(bool completed, const Value& /*data*/) {
    SetAnimationProgress(loadingAnimation, 0);
    // The wallet is released before any return, so a cancelled or refused payment leaves the stand
    // free for the next wallet.
    const Ref<WalletComponent> wallet = std::exchange(_pendingWallet, nullptr);
    if (!completed || !CanBeUpgraded()) return;
    // The price is read afresh from the spawner; the cached cost only decided whether the wait
    // could start.
    const HyperCasualSetup::ItemCluster price = _unit->Spawner()->GetUpgradeCost();
    bool mismatch = false;
    if (wallet && wallet->TryRemove(price, mismatch)) {
        _unit->Spawner()->Upgrade();
        // Shows the following rank's price, or hides the stand after the last one. It starts no
        // new wait: that takes another TriggerEntered.
        UpdateForNextLevel();
    } else {
        DoNotEnoughMoneyAction();
    }
}

void OnStandUnitUpgrader::DoNotEnoughMoneyAction() {
    if (animator) animator->Play(notEnoughMoneyAnimation, animationLayer, 0.0f);
    if (notEnoughMoneyEffect) notEnoughMoneyEffect->Play();
}

void OnStandUnitUpgrader::TriggerExited(Collider& trigger, int /*newCount*/) {
    // Only a collider of the pending wallet ends the wait; anything else leaving changes nothing.
    if (!_pendingWallet || !_pendingWallet->HasCollider(trigger)) return;
    CancelTransaction();
    _pendingWallet = nullptr;
}

void OnStandUnitUpgrader::CancelTransaction() {
    if (WaitingToPay()) _waitingRoutine.Stop();
}

}  // namespace Korvel::IdleGame
