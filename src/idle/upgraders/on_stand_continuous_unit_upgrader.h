#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "foundation/containers/exposed_list.h"
#include "foundation/reuse/a_reusable_item.h"
#include "foundation/reuse/reusable_reference.h"
#include "foundation/scheduling/routine_manager.h"
#include "frame/wallet/multiple_cost_panel.h"
#include "frame/wallet/wallet_component.h"
#include "idle/units/trigger_unit_extension.h"

namespace Korvel::UI {
class Image;
}
namespace Korvel::HyperCasualSetup {
class AGameContext;
}

namespace Korvel::IdleGame {

/// A stand that drains money in small ticks from every wallet standing on it, keeps what has been paid in the save
/// under the unit's id + "_oscuu", and buys the next rank once the whole price is in.
class OnStandContinuousUnitUpgrader final : public TriggerUnitExtension {
public:
    using ItemCluster = HyperCasualSetup::ItemCluster;

    /// What has been paid towards the next rank, and what is left.
    class TransactionProgressData {
    public:
        TransactionProgressData(const HyperCasualSetup::AGameContext* context, const ItemCluster& nextPrice,
                                std::string saveKey);
        /// Writes the paid amounts into the progress and asks for a save.
        void Save(const HyperCasualSetup::AGameContext* context) const;
        void RefreshLeftAmount(const ItemCluster& nextPrice);
        /// Moves up to `amount` of a currency from left to paid; returns how much.
        int Pay(int currencyId, int amount);

        ItemCluster& CurrentAmount() { return _currentAmount; }
        const ItemCluster& LeftAmount() const { return _leftAmount; }

    private:
        ItemCluster _currentAmount;
        std::string _saveKey;
        ItemCluster _leftAmount;
    };

    /// One wallet on the stand.
    class TransactionInfo {
    public:
        void Initialize(WalletComponent& wallet, OnStandContinuousUnitUpgrader& upgrader);
        /// Whether it moved money.
        bool Update(OnStandContinuousUnitUpgrader& upgrader);
        /// Ends the transaction if it is the collider's wallet.
        bool TryFinish(const Collider& collider);
        void StopEffect();
        bool TransactorMoved() const;
        void UpdateTransactorPosition();
        const Ref<WalletComponent>& Wallet() const { return _wallet; }

    private:
        Ref<AReusableItem> effect;
        ItemCluster _amountPerTick;
        float _nextWithdrawTime = 0;
        Ref<WalletComponent> _wallet;
        Vector3 _startPos;
    };

    static void Describe(Fields<OnStandContinuousUnitUpgrader>& fields);

    std::string TriggerTag() const override { return std::string(WalletComponent::c_tag); }
    void Initialize(const Ref<IUnit>& unit) override;
    void TriggerEntered(Collider& trigger, int newCount) override;
    void TriggerExited(Collider& trigger, int newCount) override;

    void UpdateFillImage();
    void UpdateForNextLevel(bool canBeUpgraded);
    bool IsIncluded(const WalletComponent& wallet) const;
    void SetTransactionEnabled(bool enabled);
    void UpdateTransactions(float progress, const Value& data);

    float AmountPerTickRate() const { return transactionTick / totalTransactionTime; }
    bool IsUnderTransaction() const { return _transactionRoutine.Manager() && !_transactionRoutine.IsFinished(); }
    int TransactionCount() const { return _transactions.Count(); }
    /// Absent while the unit can't be upgraded.
    const std::optional<TransactionProgressData>& Progress() const { return _progressData; }

    float totalTransactionTime = 0.5f;
    float transactionTick = 0.08f;
    float delay = 0.5f;
    UI::MultipleCostPanel panel;
    ReusableReference transactionEffect;
    Ref<AReusableItem> highlightEffect;
    Ref<Korvel::UI::Image> fillImage;
    Event<OnStandContinuousUnitUpgrader&, WalletComponent&> onUpgrade;
    bool allowTransactionWhileWalking = false;

private:
    bool CanBeUpgraded() const;
    const HyperCasualSetup::AGameContext* Context() const;
    std::string SaveKey() const;
    void Complete(WalletComponent* firstPayer);

    RoutineManager::Routine _transactionRoutine;
    std::optional<TransactionProgressData> _progressData;
    ExposedList<TransactionInfo> _transactions;
};

}  // namespace Korvel::IdleGame
