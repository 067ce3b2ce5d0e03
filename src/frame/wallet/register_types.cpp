/*
 * Adds the wallet component and its menu extension to the type registry, each under a string name.
 */
#include "frame/wallet/register_types.h"

#include "frame/wallet/ui_money_extension.h"
#include "frame/wallet/wallet_component.h"

namespace Korvel::IdleGame {

void RegisterWalletTypes(TypeRegistry& types) {
    types.Add<WalletComponent>("WalletComponent").Add<UI::UIMoneyExtension>("UIMoneyExtension");
}

}  // namespace Korvel::IdleGame
