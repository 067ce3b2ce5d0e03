/*
 * A price taken from the total score, with a configurable icon and text format.
 */
#pragma once

#include "frame/payment/a_payment_module.h"

namespace Korvel::HyperCasualSetup::Payment {

/// Costs coins.
class ScorePaymentModule : public APaymentModule {
public:
    static void Describe(Fields<ScorePaymentModule>& fields);

    void SpendCurrency(AGameContext& gameContext, int amount, SpendCallback onSpendCallback,
                       const std::string& source = {}) override;
    // SpendCurrency relies on this virtual check, so overriding it also changes which spends go
    // through.
    bool HasEnoughCurrency(AGameContext& gameContext, int amount) const override;

    void FormatUI(const Ref<UI::Image>& image, const Ref<UI::Text>& label, int cost) const override;
    Ref<Sprite> GetIcon() const override { return icon; }
    std::string GetCostText(int cost) const override;

    // An empty format makes the label show the bare cost.
    std::string costTextFormat = "{0}";
    Ref<Sprite> icon;
};

}  // namespace Korvel::HyperCasualSetup::Payment
