/*
 * Pays with units of the stackable item that the path points to. A spend tries to consume the
 * units and, if that works, asks for a save and logs the transaction; paid or not, the result goes
 * out through ReportLater.
 */
#include "frame/payment/item_path_payment_module.h"

#include "engine/core/text_format.h"
#include "frame/context/a_game_context.h"

namespace Korvel::HyperCasualSetup::Payment {

void ItemPathPaymentModule::Describe(Fields<ItemPathPaymentModule>& fields) {
    fields.Add("costTextFormat", &ItemPathPaymentModule::_costTextFormat).Add("path", &ItemPathPaymentModule::_path);
}

void ItemPathPaymentModule::SpendCurrency(AGameContext& gameContext, int amount, SpendCallback onSpendCallback,
                                          const std::string& source) {
    RequirePositive(amount);
    const std::string eventName = "money_" + _path.GetItem().name;
    // Throws if the set isn't stackable, in which case no callback follows.
    const bool paid = gameContext.GameProgressValue().GetQuantityItemSet(*_path.set).TryConsume(_path.id, amount);
    if (paid) {
        gameContext.RequestSave();
        // Spending 30 is logged as -30.
        gameContext.FireMoneyTransaction(eventName, -static_cast<float>(amount), source);
    }
    ReportLater(gameContext, std::move(onSpendCallback), paid);
}

bool ItemPathPaymentModule::HasEnoughCurrency(AGameContext& gameContext, int amount) const {
    // Even this check can create the set's record with its default quantities, since
    // GetQuantityItemSet adds a missing one.
    return gameContext.GameProgressValue().GetQuantityItemSet(*_path.set)[_path.id] >= amount;
}

void ItemPathPaymentModule::FormatUI(const Ref<UI::Image>& image, const Ref<UI::Text>& label, int cost) const {
    APaymentModule::FormatUI(label, cost, image, GetIcon(), _costTextFormat);
}

std::string ItemPathPaymentModule::GetCostText(int cost) const {
    return TextFormat::Format(_costTextFormat, cost);
}

}  // namespace Korvel::HyperCasualSetup::Payment
