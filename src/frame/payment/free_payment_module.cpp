/*
 * Reports each spend as paid without looking at the amount, still through ReportLater so that
 * callers get the answer at a later tick.
 */
#include "frame/payment/free_payment_module.h"

#include "engine/render/sprite.h"

namespace Korvel::HyperCasualSetup::Payment {

void FreePaymentModule::Describe(Fields<FreePaymentModule>& fields) {
    fields.Add("costText", &FreePaymentModule::costText).Add("freeIcon", &FreePaymentModule::freeIcon);
}

void FreePaymentModule::SpendCurrency(AGameContext& gameContext, int /*amount*/, SpendCallback onSpendCallback,
                                      const std::string& /*source*/) {
    ReportLater(gameContext, std::move(onSpendCallback), true);
}

void FreePaymentModule::FormatUI(const Ref<UI::Image>& image, const Ref<UI::Text>& label, int cost) const {
    // The qualifier is needed because this override hides the base's static overload, which also
    // takes the label before the image.
    APaymentModule::FormatUI(label, cost, image, freeIcon, costText);
}

}  // namespace Korvel::HyperCasualSetup::Payment
