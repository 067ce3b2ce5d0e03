#pragma once

#include <optional>

#include "frame/items/item_set.h"
#include "frame/payment/a_payment_module.h"

namespace Korvel::HyperCasualSetup::Payment {

/// Something on sale.
struct ShopContent {
    static void Describe(Fields<ShopContent>& fields);

    ShopContent() = default;
    ShopContent(Ref<ItemSet> set, int id, int count) : item{std::move(set), id}, count(count) {}

    ItemPath item;
    int count = 0;  ///< Only for an item of a stackable set.
};

/// Runs one purchase at a time: takes the payment, credits the goods and asks for a save.
class BasePurchaseModule : public Asset {
public:
    static std::shared_ptr<BasePurchaseModule> Create() { return std::make_shared<BasePurchaseModule>(); }

    /// `result` and then `onPurchaseSequenceEnd` follow at a later tick. While another purchase is in progress, only
    /// `result` does, with false. If the payment module throws, no purchase is left in progress.
    virtual void Purchase(AGameContext& context, APaymentModule& paymentModule, int cost,
                          std::vector<ShopContent> contents, Callback<void(bool)> result,
                          Callback<void()> onPurchaseSequenceEnd = {}, const std::string& source = {});
    /// Forgets the purchase in progress.
    void ResetState() { _purchase.reset(); }

protected:
    virtual void HandlePaymentResult(bool success);
    virtual void ClaimContents(AGameContext& context, const std::vector<ShopContent>& contents);
    virtual void ClaimContent(AGameProgress& progress, const ShopContent& content);

private:
    struct Pending {
        Ref<AGameContext> context;
        std::vector<ShopContent> contents;
        Callback<void(bool)> result;
        Callback<void()> onSequenceEnd;
    };

    void ResetOnFailure(FunctionRef<void()> step);

    std::optional<Pending> _purchase;
};

}  // namespace Korvel::HyperCasualSetup::Payment
