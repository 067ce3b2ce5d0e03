/*
 * A price without a number: its text and icon are fixed, and payment is a claimed reward.
 */
#pragma once

#include "frame/payment/a_payment_module.h"

namespace Korvel::HyperCasualSetup::Payment {

/// Costs watching an ad to its end.
class RewardedPaymentModule : public APaymentModule {
public:
    static void Describe(Fields<RewardedPaymentModule>& fields);

    void SpendCurrency(AGameContext& gameContext, int amount, SpendCallback onSpendCallback,
                       const std::string& source = {}) override;
    // Says nothing about whether a reward can be claimed; that shows only in the result of
    // SpendCurrency.
    bool HasEnoughCurrency(AGameContext& /*gameContext*/, int /*amount*/) const override { return true; }

    void FormatUI(const Ref<UI::Image>& image, const Ref<UI::Text>& label, int cost) const override;
    Ref<Sprite> GetIcon() const override { return addIcon; }
    std::string GetCostText(int /*cost*/) const override { return text; }

    // Also the format for the label, which falls back to the bare cost if this is empty.
    std::string text = "CLAIM";
    Ref<Sprite> addIcon;
};

}  // namespace Korvel::HyperCasualSetup::Payment
