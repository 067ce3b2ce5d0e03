/*
 * Changes and checks the coin balance for level code. Each overload that takes a payment module
 * works through that module, while the others go to the context's game progress and ask for a save
 * after a change. Both additions finish by waking the score's listeners, once the new balance is
 * in place.
 */
#include "economy/helpers/total_score_helper.h"

#include "frame/context/a_game_context.h"
#include "frame/levels/base_level_player.h"
#include "frame/wallet/menu_payment_module.h"
#include "frame/wallet/ui_money_extension.h"

namespace Korvel::HyperCasualComponents::Helpers {

void TotalScoreHelper::RefreshScoreListeners(BaseLevelPlayer& player) {
    const float score = player.Score();
    player.SetScore(score + 1);
    player.SetScore(score);
}

void TotalScoreHelper::AddTotalScore(BaseLevelPlayer& player, const MenuPaymentModule& paymentModule, int addition,
                                     const std::string& transactionText) {
    // The lookup's answer isn't checked: Change is called with whatever the lookup left in this
    // reference, empty or not.
    Ref<IdleGame::WalletComponent> wallet;
    IdleGame::UI::UIMoneyExtension::TryGetMainWallet(player, wallet);
    paymentModule.Change(player, wallet, transactionText, addition);
    RefreshScoreListeners(player);
}

void TotalScoreHelper::AddTotalScore(BaseLevelPlayer& player, float addition, const std::string& transactionText) {
    HyperCasualSetup::AGameContext& context = *player.Context();
    context.GameProgressValue().ChangeTotalScore(context, addition, transactionText);
    context.RequestSave();
    RefreshScoreListeners(player);
}

bool TotalScoreHelper::CheckIsThereEnoughScore(BaseLevelPlayer& basePlayer, int cost,
                                               const MenuPaymentModule& paymentModule) {
    return paymentModule.GetCurrent(*basePlayer.Context()) >= cost;
}

bool TotalScoreHelper::CheckIsThereEnoughScore(BaseLevelPlayer& basePlayer, int cost) {
    // A balance of 10.9 counts as 10, which covers a cost of 10 but not 11.
    return std::trunc(basePlayer.Context()->GameProgressValue().TotalScore()) >= static_cast<float>(cost);
}

void TotalScoreHelper::AddScoreToTotalScore(BaseLevelPlayer& basePlayer) {
    HyperCasualSetup::AGameContext& context = *basePlayer.Context();
    // The level's score isn't cleared here, so a second call for the same level would add it
    // again.
    context.GameProgressValue().ChangeTotalScore(context, basePlayer.Score(), "LevelEnd");
    context.RequestSave();
}

void TotalScoreHelper::ResetTotalScore(BaseLevelPlayer& basePlayer) {
    HyperCasualSetup::AGameContext& context = *basePlayer.Context();
    basePlayer.SetScore(0);
    HyperCasualSetup::AGameProgress& progress = context.GameProgressValue();
    // The whole balance is taken off as a negative change: 250 coins are changed by -250.
    progress.ChangeTotalScore(context, -progress.TotalScore(), "ResetScore");
    context.RequestSave();
}

}  // namespace Korvel::HyperCasualComponents::Helpers
