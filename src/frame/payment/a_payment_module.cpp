/*
 * Gives the payment modules shared helpers for drawing a price, checking an amount and handing
 * back a result. The result is queued on the context's routine manager, not called in place.
 */
#include "frame/payment/a_payment_module.h"

#include "engine/core/text_format.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "frame/context/a_game_context.h"

namespace Korvel::HyperCasualSetup::Payment {

void APaymentModule::FormatUI(const Ref<UI::Text>& text, int cost, const Ref<UI::Image>& image, const Ref<Sprite>& icon,
                              const std::string& formatText) {
    if (image) {
        // Without an icon the whole scene object is switched off, not just the sprite.
        image->GetSceneObject().SetActive(bool(icon));
        image->sprite = icon;
    }
    if (text) text->SetText(formatText.empty() ? TextFormat::Number(cost) : TextFormat::Format(formatText, cost));
}

void APaymentModule::ReportLater(AGameContext& gameContext, SpendCallback callback, bool paid) {
    gameContext.GetRoutineManager().DoAction(Bind(&gameContext, [callback = std::move(callback), paid](bool completed) {
        // An action that ends without completing drops the result, and the callback isn't called.
        if (completed) callback(paid);
    }));
}

void APaymentModule::RequirePositive(int amount) {
    // A negative amount would turn a subtraction into a credit.
    if (amount <= 0) throw std::invalid_argument("Amount can't be smaller than or equal to zero!");
}

void ContentCost::Describe(Fields<ContentCost>& fields) {
    fields.Add("paymentModule", &ContentCost::paymentModule).Add("cost", &ContentCost::cost);
}

}  // namespace Korvel::HyperCasualSetup::Payment
