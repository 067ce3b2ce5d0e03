/*
 * Sells a unit's next rank bit by bit to the wallets standing in the trigger. Each wallet that
 * enters gets a `TransactionInfo` with its own pace, and one routine on the level player steps
 * through them and books what they pay in the shared `_progressData`. Part payments are saved, so
 * they carry over to the next session. Once the price is covered, `Complete` upgrades the unit,
 * clears the payment and sets up the next price; the routine stops then, or when the last wallet
 * leaves.
 */
#include "idle/upgraders/on_stand_continuous_unit_upgrader.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/graphics/image.h"
#include "frame/context/a_game_context.h"
#include "frame/levels/base_level_player.h"
#include "idle/popups/unit_cost.h"
#include "idle/units/unit_spawner_component.h"

namespace Korvel::IdleGame {

using TransactionProgressData = OnStandContinuousUnitUpgrader::TransactionProgressData;
using TransactionInfo = OnStandContinuousUnitUpgrader::TransactionInfo;

// Earlier payments are loaded before the remainder is worked out from them; without a context the
// payment starts at nothing.
TransactionProgressData::TransactionProgressData(const HyperCasualSetup::AGameContext* context,
                                                 const ItemCluster& nextPrice, std::string saveKey)
    : _currentAmount(nextPrice.Set()), _saveKey(std::move(saveKey)) {
    if (context) {
        const auto& saved = context->GameProgressValue().GetCustomQuantityData(_saveKey);
        for (const auto& [id, quantity] : saved.GetQuantityEnumerator()) _currentAmount.Add(id, quantity);
    }
    RefreshLeftAmount(nextPrice);
}

// A price of 100 with 30 paid leaves 70. A currency paid in full or beyond gets no entry, so what
// is left is never negative.
void TransactionProgressData::RefreshLeftAmount(const ItemCluster& nextPrice) {
    _leftAmount = ItemCluster(nextPrice.Set());
    for (const auto& [id, count] : nextPrice.Items()) {
        const int left = count - _currentAmount.GetCount(id);
        if (left > 0) _leftAmount.Add(id, left);
    }
}

void TransactionProgressData::Save(const HyperCasualSetup::AGameContext* context) const {
    if (!context) return;
    auto& saved = context->GameProgressValue().GetCustomQuantityData(_saveKey);
    // Clearing first keeps a currency that is no longer among the paid ones from staying in the
    // save.
    saved.Clear();
    for (const auto& [id, count] : _currentAmount.Items()) saved.AddItem(id, count);
    context->RequestSave();
}

// Returns what was really booked: with 5 left, an offer of 8 books 5. Both amounts move by the
// same number, which keeps them in step with the price.
int TransactionProgressData::Pay(int currencyId, int amount) {
    // What several wallets pay together never goes beyond what is left.
    const int paid = std::min(amount, _leftAmount.GetCount(currencyId));
    if (paid <= 0) return 0;
    _leftAmount.TryRemove(currencyId, paid);
    _currentAmount.Add(currencyId, paid);
    return paid;
}

// The pace is fixed on entry from what is left then, so `_progressData` must exist. At a rate of
// 0.1, 25 left gives 3 per tick; rounding up also lets 4 left give 1 instead of 0, which would
// never finish.
void TransactionInfo::Initialize(WalletComponent& wallet, OnStandContinuousUnitUpgrader& upgrader) {
    _wallet = wallet;
    const ItemCluster& left = upgrader._progressData->LeftAmount();
    _amountPerTick = ItemCluster(left.Set());
    for (const auto& [id, count] : left.Items()) {
        _amountPerTick.Add(id, static_cast<int>(std::ceil(upgrader.AmountPerTickRate() * static_cast<float>(count))));
    }
    _nextWithdrawTime = Time::Now() + upgrader.delay;
    _startPos = wallet.GetTransform().Position();
    effect = upgrader.transactionEffect.SpawnItem({}, wallet.GetTransform());
}

bool TransactionInfo::Update(OnStandContinuousUnitUpgrader& upgrader) {
    const float now = Time::Now();
    if (!_wallet || now < _nextWithdrawTime) return false;
    // Counted from now rather than from the missed time, so a long frame costs one payment and
    // isn't followed by a burst.
    _nextWithdrawTime = now + upgrader.transactionTick;
    bool moved = false;
    for (const auto& [id, perTick] : _amountPerTick.Items()) {
        const int offered = std::min(perTick, _wallet->GetAmount(id));
        // What is left is read afresh, as other wallets pay into the same price. With 10 per tick,
        // 7 in the wallet and 4 left, 4 are taken.
        const int taken = std::min(offered, upgrader._progressData->LeftAmount().GetCount(id));
        // The wallet gives first and the payment is booked after, so a refused removal adds no
        // progress.
        if (taken <= 0 || !_wallet->TryRemove({id, taken})) continue;
        upgrader._progressData->Pay(id, taken);
        moved = true;
    }
    return moved;
}

bool TransactionInfo::TryFinish(const Collider& collider) {
    if (!_wallet || !_wallet->HasCollider(collider)) return false;
    StopEffect();
    return true;
}

void TransactionInfo::StopEffect() {
    if (effect) effect->Stop();
}

// Any movement since the last noted position counts, however small.
bool TransactionInfo::TransactorMoved() const {
    return _wallet && (_wallet->GetTransform().Position() - _startPos).SqrMagnitude() > 0;
}

void TransactionInfo::UpdateTransactorPosition() {
    if (_wallet) _startPos = _wallet->GetTransform().Position();
}

void OnStandContinuousUnitUpgrader::Describe(Fields<OnStandContinuousUnitUpgrader>& fields) {
    fields.Base<TriggerUnitExtension>()
        .Add("totalTransactionTime", &OnStandContinuousUnitUpgrader::totalTransactionTime)
        .Add("transactionTick", &OnStandContinuousUnitUpgrader::transactionTick)
        .Add("delay", &OnStandContinuousUnitUpgrader::delay)
        .Add("panel", &OnStandContinuousUnitUpgrader::panel)
        .Add("transactionEffect", &OnStandContinuousUnitUpgrader::transactionEffect)
        .Add("highlightEffect", &OnStandContinuousUnitUpgrader::highlightEffect)
        .Add("fillImage", &OnStandContinuousUnitUpgrader::fillImage)
        .Add("allowTransactionWhileWalking", &OnStandContinuousUnitUpgrader::allowTransactionWhileWalking);
}

bool OnStandContinuousUnitUpgrader::CanBeUpgraded() const {
    return _unit && UnitUtils::CanBeUpgraded(*_unit);
}

const HyperCasualSetup::AGameContext* OnStandContinuousUnitUpgrader::Context() const {
    const Ref<UnitSpawnerData> spawner = _unit ? _unit->Spawner() : nullptr;
    return spawner && spawner->Player() ? spawner->Player()->Context().Get() : nullptr;
}

// The suffix keeps the payment apart from the rank, which is saved under the plain id. The id is
// made in the spawner's `Start`, so this must run after it.
std::string OnStandContinuousUnitUpgrader::SaveKey() const {
    return _unit->Spawner()->UniqueId() + "_oscuu";
}

void OnStandContinuousUnitUpgrader::Initialize(const Ref<IUnit>& /*unit*/) {
    if (CanBeUpgraded()) {
        _transactions.ClearFast();
        const ItemCluster price = _unit->Spawner()->GetUpgradeCost();
        _progressData.emplace(Context(), price, SaveKey());
        UpdateFillImage();
        bool mismatch = false;
        // A payment saved in full, as a price lowered since, buys the rank at once.
        if (!price.Items().empty() && _progressData->CurrentAmount().Contains(price, mismatch)) Complete(nullptr);
    }
    UpdateForNextLevel(CanBeUpgraded());
}

// Counts of all currencies are summed alike: 20 of one and 10 of another against a total of 120
// fill 0.25. A total of zero shows empty and avoids the division.
void OnStandContinuousUnitUpgrader::UpdateFillImage() {
    if (!fillImage || !_progressData) return;
    float paid = 0;
    float total = 0;
    for (const auto& [id, count] : _progressData->CurrentAmount().Items()) paid += static_cast<float>(count);
    const ItemCluster price = _unit->Spawner()->GetUpgradeCost();
    for (const auto& [id, count] : price.Items()) total += static_cast<float>(count);
    fillImage->fillAmount = paid > 0 && total > 0 && price.Set() ? paid / total : 0;
}

void OnStandContinuousUnitUpgrader::UpdateForNextLevel(bool canBeUpgraded) {
    if (!canBeUpgraded) {
        GetSceneObject().SetActive(false);
        return;
    }
    GetSceneObject().SetActive(true);
    if (_progressData) panel.UpdateCost(_progressData->LeftAmount(), -1);
}

bool OnStandContinuousUnitUpgrader::IsIncluded(const WalletComponent& wallet) const {
    for (int i = 0; i < _transactions.Count(); ++i) {
        if (_transactions[i].Wallet().Get() == &wallet) return true;
    }
    return false;
}

// A wallet already listed is turned away, or it would pay twice per tick. The first wallet starts
// the routine; later ones join the one that runs.
void OnStandContinuousUnitUpgrader::TriggerEntered(Collider& trigger, int /*newCount*/) {
    Ref<WalletComponent> wallet;
    if (!CanBeUpgraded() || !_progressData || !WalletComponent::TryGet(trigger, wallet) || IsIncluded(*wallet)) return;
    TransactionInfo transaction;
    transaction.Initialize(*wallet, *this);
    _transactions.Add(std::move(transaction));
    if (!IsUnderTransaction()) {
        SetTransactionEnabled(true);
        if (highlightEffect) highlightEffect->Play();
    }
}

void OnStandContinuousUnitUpgrader::SetTransactionEnabled(bool enabled) {
    if (enabled) {
        if (IsUnderTransaction()) return;
        _transactionRoutine = _unit->Spawner()->Player()->GetRoutineManager().DoRoutine(
            Bind(this, &OnStandContinuousUnitUpgrader::UpdateTransactions));
        return;
    }
    if (IsUnderTransaction()) _transactionRoutine.Stop();
    if (highlightEffect) highlightEffect->Stop();
}

void OnStandContinuousUnitUpgrader::UpdateTransactions(float /*progress*/, const Value& /*data*/) {
    if (!_progressData) return;
    WalletComponent* firstPayer = nullptr;
    for (int i = 0; i < _transactions.Count(); ++i) {
        TransactionInfo& transaction = _transactions[i];
        if (!allowTransactionWhileWalking && transaction.TransactorMoved()) {
            // Noting the new position makes the next step compare with this one, so the wallet can
            // pay again as soon as it has stood still for one step.
            transaction.UpdateTransactorPosition();
            continue;
        }
        if (transaction.Update(*this) && !firstPayer) firstPayer = transaction.Wallet().Get();
    }
    // A step in which nobody paid ends here, which spares a save and a redraw on the frames
    // between ticks.
    if (!firstPayer) return;
    const ItemCluster price = _unit->Spawner()->GetUpgradeCost();
    bool mismatch = false;
    if (_progressData->CurrentAmount().Contains(price, mismatch)) {
        Complete(firstPayer);
    } else {
        _progressData->Save(Context());
        panel.UpdateCost(_progressData->LeftAmount(), -1);
    }
    if (CanBeUpgraded()) UpdateFillImage();
}

// The upgrade comes first so that `GetUpgradeCost` gives the following rank's price, and the
// payment is cleared before the remainder is worked out, or it would count towards that rank too.
// A null payer, as from `Initialize`, raises no `onUpgrade`.
void OnStandContinuousUnitUpgrader::Complete(WalletComponent* firstPayer) {
    _unit->Spawner()->Upgrade();
    SetTransactionEnabled(false);
    _progressData->CurrentAmount().Clear();
    _progressData->Save(Context());
    if (CanBeUpgraded()) _progressData->RefreshLeftAmount(_unit->Spawner()->GetUpgradeCost());
    UpdateForNextLevel(CanBeUpgraded());
    if (firstPayer) onUpgrade(*this, *firstPayer);
    // Wallets still on the stand step off and on again to pay for the next rank.
    for (int i = 0; i < _transactions.Count(); ++i) _transactions[i].StopEffect();
    _transactions.ClearFast();
}

void OnStandContinuousUnitUpgrader::TriggerExited(Collider& trigger, int /*newCount*/) {
    for (int i = 0; i < _transactions.Count();) {
        // A wallet destroyed on the stand goes with the next one to leave.
        const bool gone = !_transactions[i].Wallet();
        if (gone || _transactions[i].TryFinish(trigger)) {
            _transactions[i].StopEffect();
            // The index stays put after a removal, since another entry may now be in this slot.
            _transactions.RemoveFast(i);
        } else {
            ++i;
        }
    }
    if (_transactions.Count() == 0) SetTransactionEnabled(false);
}

}  // namespace Korvel::IdleGame
