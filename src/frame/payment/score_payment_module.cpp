/*
 * Pays out of the total score in the game progress. The same test serves as the affordability
 * check and as the gate for a spend; a score that is too low changes nothing and is reported as
 * not paid.
 */
#include "frame/payment/score_payment_module.h"

#include "engine/core/text_format.h"
#include "engine/render/sprite.h"
#include "frame/context/a_game_context.h"

namespace Korvel::HyperCasualSetup::Payment {

void ScorePaymentModule::Describe(Fields<ScorePaymentModule>& fields) {
    fields.Add("costTextFormat", &ScorePaymentModule::costTextFormat).Add("icon", &ScorePaymentModule::icon);
}

void ScorePaymentModule::SpendCurrency(AGameContext& gameContext, int amount, SpendCallback onSpendCallback,
                                       const std::string& source) {
    RequirePositive(amount);
    // With a score of 50, an amount of 50 is paid and leaves 0, while 51 is refused.
    const bool paid = HasEnoughCurrency(gameContext, amount);
    if (paid) {
        // ChangeTotalScore applies no lower limit, so the check has to come first. It also logs
        // the transaction.
        gameContext.GameProgressValue().ChangeTotalScore(gameContext, -static_cast<float>(amount), source);
        gameContext.RequestSave();
    }
    ReportLater(gameContext, std::move(onSpendCallback), paid);
}

bool ScorePaymentModule::HasEnoughCurrency(AGameContext& gameContext, int amount) const {
    return gameContext.GameProgressValue().TotalScore() >= static_cast<float>(amount);
}

void ScorePaymentModule::FormatUI(const Ref<UI::Image>& image, const Ref<UI::Text>& label, int cost) const {
    APaymentModule::FormatUI(label, cost, image, icon, costTextFormat);
}

std::string ScorePaymentModule::GetCostText(int cost) const {
    return TextFormat::Format(costTextFormat, cost);
}

}  // namespace Korvel::HyperCasualSetup::Payment
