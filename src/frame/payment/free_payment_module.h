/*
 * A payment option that accepts any amount and shows a fixed text and icon as its price.
 */
#pragma once

#include "frame/payment/a_payment_module.h"

namespace Korvel::HyperCasualSetup::Payment {

/// Costs nothing.
class FreePaymentModule : public APaymentModule {
public:
    static void Describe(Fields<FreePaymentModule>& fields);

    void SpendCurrency(AGameContext& gameContext, int amount, SpendCallback onSpendCallback,
                       const std::string& source = {}) override;
    bool HasEnoughCurrency(AGameContext& /*gameContext*/, int /*amount*/) const override { return true; }

    void FormatUI(const Ref<UI::Image>& image, const Ref<UI::Text>& label, int cost) const override;
    Ref<Sprite> GetIcon() const override { return freeIcon; }
    std::string GetCostText(int /*cost*/) const override { return costText; }

    // Doubles as the format for the label: if empty, FormatUI shows the bare cost while
    // GetCostText returns an empty string.
    std::string costText = "FREE";
    Ref<Sprite> freeIcon;
};

}  // namespace Korvel::HyperCasualSetup::Payment
