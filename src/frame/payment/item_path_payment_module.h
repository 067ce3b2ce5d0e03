/*
 * A price in units of one item, which also supplies the icon.
 */
#pragma once

#include "frame/items/item_set.h"
#include "frame/payment/a_payment_module.h"

namespace Korvel::HyperCasualSetup::Payment {

/// Costs units of an item of a stackable set.
class ItemPathPaymentModule : public APaymentModule {
public:
    static void Describe(Fields<ItemPathPaymentModule>& fields);

    void SpendCurrency(AGameContext& gameContext, int amount, SpendCallback onSpendCallback,
                       const std::string& source = {}) override;
    // Compares the quantity held and reserves nothing, so a later spend can still fail.
    bool HasEnoughCurrency(AGameContext& gameContext, int amount) const override;

    void FormatUI(const Ref<UI::Image>& image, const Ref<UI::Text>& label, int cost) const override;
    Ref<Sprite> GetIcon() const override { return _path.GetItem().sprite; }
    std::string GetCostText(int cost) const override;

private:
    std::string _costTextFormat = "{0}";
    // The set must be stackable, or both the check and the spend throw.
    ItemPath _path;
};

}  // namespace Korvel::HyperCasualSetup::Payment
