/*
 * Holds one pending purchase from the payment request until the payment module reports back. On
 * success the contents are credited before the caller hears of it, and then the slot is cleared.
 * An exception in either phase clears it too and is passed on, so later purchases aren't refused.
 */
#include "frame/payment/base_purchase_module.h"

#include "frame/context/a_game_context.h"

namespace Korvel::HyperCasualSetup::Payment {

void ShopContent::Describe(Fields<ShopContent>& fields) {
    fields.Add("item", &ShopContent::item).Add("count", &ShopContent::count);
}

void BasePurchaseModule::Purchase(AGameContext& context, APaymentModule& paymentModule, int cost,
                                  std::vector<ShopContent> contents, Callback<void(bool)> result,
                                  Callback<void()> onPurchaseSequenceEnd, const std::string& source) {
    if (_purchase) return APaymentModule::ReportLater(context, std::move(result), false);
    // Must be stored before the spend, because HandlePaymentResult ignores a result when nothing
    // is pending.
    _purchase = {context, std::move(contents), std::move(result), std::move(onPurchaseSequenceEnd)};
    ResetOnFailure([&] {
        paymentModule.SpendCurrency(context, cost, Bind(this, &BasePurchaseModule::HandlePaymentResult), source);
    });
}

void BasePurchaseModule::HandlePaymentResult(bool success) {
    if (!_purchase) return;
    // Works on a copy, since a callback may call ResetState and destroy the stored purchase. The
    // slot stays taken meanwhile, so a Purchase made from within a callback is reported as false.
    ResetOnFailure([success, this, purchase = *_purchase] {
        if (success) ClaimContents(*purchase.context, purchase.contents);
        purchase.result(success);
        purchase.onSequenceEnd();
    });
    ResetState();
}

void BasePurchaseModule::ClaimContents(AGameContext& context, const std::vector<ShopContent>& contents) {
    for (const ShopContent& content : contents) ClaimContent(context.GameProgressValue(), content);
    context.RequestSave();
}

void BasePurchaseModule::ClaimContent(AGameProgress& progress, const ShopContent& content) {
    const auto& [set, id] = content.item;
    // Only stackable sets use the count; for others the id alone is added.
    if (set->stackable) {
        progress.GetQuantityItemSet(*set).AddItem(id, content.count);
    } else {
        progress.GetItemSet(*set).AddItem(id);
    }
}

void BasePurchaseModule::ResetOnFailure(FunctionRef<void()> step) {
    try {
        step();
    } catch (...) {
        ResetState();
        throw;
    }
}

}  // namespace Korvel::HyperCasualSetup::Payment
