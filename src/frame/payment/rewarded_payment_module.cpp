/*
 * Turns the outcome of a reward claim into a paid or unpaid result, passed on at a later tick. The
 * amount must be positive but has no other effect.
 */
#include "frame/payment/rewarded_payment_module.h"

#include "engine/render/sprite.h"
#include "frame/context/a_game_context.h"

namespace Korvel::HyperCasualSetup::Payment {

void RewardedPaymentModule::Describe(Fields<RewardedPaymentModule>& fields) {
    fields.Add("text", &RewardedPaymentModule::text).Add("addIcon", &RewardedPaymentModule::addIcon);
}

void RewardedPaymentModule::SpendCurrency(AGameContext& gameContext, int amount, SpendCallback onSpendCallback,
                                          const std::string& source) {
    RequirePositive(amount);
    const auto report = [&gameContext, callback = std::move(onSpendCallback)](ClaimResult result) {
        // Any outcome other than Claimed counts as not paid.
        ReportLater(gameContext, callback, result == ClaimResult::Claimed);
    };
    // A source of "shop" gives "reward_claim_shop"; without a source just the prefix is left.
    gameContext.ClaimReward("reward_claim_" + source, Bind(&gameContext, report));
}

void RewardedPaymentModule::FormatUI(const Ref<UI::Image>& image, const Ref<UI::Text>& label, int cost) const {
    APaymentModule::FormatUI(label, cost, image, addIcon, text);
}

}  // namespace Korvel::HyperCasualSetup::Payment
