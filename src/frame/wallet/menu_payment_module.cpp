/*
 * Reads and changes the balance that a menu prices against, switching on `type` between the total
 * score, one currency item and a custom module. The two public `Change` overloads meet in the one
 * that takes a context. From there a currency goes to the wallet if one is passed and otherwise
 * straight to the saved item set, where the save request and the money event are made here.
 */
#include "frame/wallet/menu_payment_module.h"

#include "engine/core/error.h"
#include "frame/context/a_game_context.h"
#include "frame/levels/base_level_player.h"
#include "frame/wallet/wallet_component.h"

namespace Korvel::HyperCasualSetup::UI {

void MenuPaymentModule::Describe(Fields<MenuPaymentModule>& fields) {
    fields.Add("type", &MenuPaymentModule::type)
        .Add("currency", &MenuPaymentModule::currency)
        .Add("module", &MenuPaymentModule::module);
}

int MenuPaymentModule::GetCurrent(AGameContext& context) const {
    switch (type) {
        // Read from the save even while a wallet is in use, so a wallet that isn't persistent
        // doesn't show up in this figure.
        case PaymentType::Currency: return context.GameProgressValue().GetQuantityItemSet(*currency.set)[currency.id];
        case PaymentType::Custom: return module->GetCurrent(context);
        default: return Math::ToInt(context.GameProgressValue().TotalScore());
    }
}

void MenuPaymentModule::Change(AGameContext& context, const Ref<IdleGame::WalletComponent>& wallet,
                               const std::string& source, int amount) const {
    switch (type) {
        case PaymentType::Currency:
            // The wallet gets the id without the set, so its own set has to be the one that
            // `currency` names. Saving and reporting are then the wallet's business.
            if (wallet) return wallet->Change({currency.id, amount}, source);
            return ChangeSavedCurrency(context, source, amount);
        case PaymentType::Custom: return module->Change(context, source, amount);
        default:
            context.GameProgressValue().ChangeTotalScore(context, static_cast<float>(amount), source);
            context.RequestSave();
    }
}

void MenuPaymentModule::Change(BaseLevelPlayer& player, const Ref<IdleGame::WalletComponent>& wallet,
                               const std::string& source, int amount) const {
    Change(*player.Context(), wallet, source, amount);
}

void MenuPaymentModule::ChangeSavedCurrency(AGameContext& context, const std::string& source, int amount) const {
    QuantityItemSetData& saved = context.GameProgressValue().GetQuantityItemSet(*currency.set);
    if (amount == 0) return;
    // Like a wallet, a payment that the balance can't cover changes nothing.
    if (amount > 0) {
        // Refunds and rewards need no check against the balance.
        saved.AddItem(currency.id, amount);
    } else if (!saved.TryConsume(currency.id, Math::ToInt(-static_cast<double>(amount)))) {
        return;
    }
    // Reached only when the balance has moved: paying 30 out of 20 has returned by now, with no
    // save and no event.
    context.RequestSave();
    if (!source.empty()) AGameProgress::FireMoneyEvent(context, static_cast<float>(amount), source);
}

}  // namespace Korvel::HyperCasualSetup::UI
