#pragma once

#include <optional>

#include "engine/animator/state_id.h"
#include "foundation/reuse/a_reusable_item.h"
#include "foundation/scheduling/routine_manager.h"
#include "frame/wallet/multiple_cost_panel.h"
#include "frame/wallet/wallet_component.h"
#include "idle/units/trigger_unit_extension.h"

namespace Korvel {
class Animator;
}

namespace Korvel::IdleGame {

/// A stand that buys its unit's next rank from a wallet that steps on it and can pay the whole price, once it has
/// waited `paymentDelay` seconds without leaving. It hides its object when the unit can't be upgraded.
class OnStandUnitUpgrader final : public TriggerUnitExtension {
public:
    static void Describe(Fields<OnStandUnitUpgrader>& fields);

    std::string TriggerTag() const override { return std::string(WalletComponent::c_tag); }
    void Initialize(const Ref<IUnit>& unit) override;
    void TriggerEntered(Collider& trigger, int newCount) override;
    void TriggerExited(Collider& trigger, int newCount) override;

    void UpdateForNextLevel();
    void DoNotEnoughMoneyAction();
    void DelayTimerEnd(bool completed, const Value& data);
    void SetAnimationProgress(StateId state, float progress);
    void UpdateWaitingAnim(float progress, const Value& data);
    void CancelTransaction();
    bool WaitingToPay() const { return _waitingRoutine.Manager() && !_waitingRoutine.IsFinished(); }

    float paymentDelay = 2;
    Ref<Animator> animator;
    StateId loadingAnimation;
    StateId notEnoughMoneyAnimation;
    int animationLayer = 0;
    UI::MultipleCostPanel costPanel;
    Ref<AReusableItem> notEnoughMoneyEffect;

private:
    bool CanBeUpgraded() const;

    Ref<WalletComponent> _pendingWallet;
    RoutineManager::Routine _waitingRoutine;
    std::optional<HyperCasualSetup::ItemCluster> _nextUpgradeCost;
};

}  // namespace Korvel::IdleGame
