/*
 * Connects menus that show money with the main wallet of the level being played. The wallet and
 * the list of waiting extensions are both kept as extras on the level player, so either side may
 * come first: `RegisterUI` follows a wallet that is already there or joins the list, and
 * `SetMainWallet` empties the list. Until a wallet is followed, the panel shows what `Prepare`
 * read from the save.
 */
#include "frame/wallet/ui_money_extension.h"

#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::IdleGame::UI {

void UIMoneyExtension::Describe(Fields<UIMoneyExtension>& fields) {
    fields.Add("costCollection", &UIMoneyExtension::costCollection)
        .Add("currencies", &UIMoneyExtension::currencies)
        .Add("showCurrencyIfEmpty", &UIMoneyExtension::showCurrencyIfEmpty);
}

bool UIMoneyExtension::TryGetMainWallet(const Core::LevelPlayer& player, Ref<WalletComponent>& wallet) {
    // Overwrites `wallet` even on failure, leaving it null.
    wallet = player.GetExtra<WalletComponent>(c_walletKey);
    return bool(wallet);
}

void UIMoneyExtension::SetMainWallet(Core::LevelPlayer& player, WalletComponent& mainWallet) {
    // The wallet is published before the list is emptied, so an extension that registers from here
    // on follows it directly.
    player.SetExtra(c_walletKey, Ref(mainWallet));
    WaitingList& waiting = GetExtensions(player);
    // The list is swapped out before the loop, so nothing that `Follow` sets off can alter the
    // vector being walked, and no extension is bound from it twice.
    for (const Ref<UIMoneyExtension>& extension : std::exchange(waiting.extensions, {})) {
        if (extension) extension->Follow(mainWallet);
    }
}

void UIMoneyExtension::RegisterUI(Core::LevelPlayer& player, UIMoneyExtension& extension) {
    Ref<WalletComponent> wallet;
    if (TryGetMainWallet(player, wallet)) return extension.Follow(*wallet);
    std::vector<Ref<UIMoneyExtension>>& waiting = GetExtensions(player).extensions;
    // A menu may be prepared several times before the wallet comes; it still waits only once.
    if (std::ranges::find(waiting, Ref(extension)) == waiting.end()) waiting.push_back(extension);
}

UIMoneyExtension::WaitingList& UIMoneyExtension::GetExtensions(Core::LevelPlayer& player) {
    if (const Ref<WaitingList> list = player.GetExtra<WaitingList>(c_extensionListKey)) return *list;
    auto list = std::make_shared<WaitingList>();
    player.SetExtra(c_extensionListKey, list);
    return *list;
}

void UIMoneyExtension::Follow(WalletComponent& wallet) {
    // The event tells only of later changes, so the present amounts are drawn first.
    UpdateUI(wallet);
    wallet.onChange.SubscribeOnce(Bind(this, &UIMoneyExtension::UpdateUI));
}

void UIMoneyExtension::Prepare(Korvel::UI::BaseMenu& menu) {
    _manager = menu.GetMenuManager().As<HyperCasualSetup::FlowController>();
    if (!_manager) return;
    UpdateCluster();
    // Drawn from the save first; if the level already has a main wallet, `RegisterUI` draws over
    // it at once.
    costCollection.UpdateCost(*_items, showCurrencyIfEmpty);
    // The main menu has no level, and so no wallet to follow.
    if (const Ref<HyperCasualSetup::BaseLevelPlayer> player = _manager->CurrentPlayer()) RegisterUI(*player, *this);
}

void UIMoneyExtension::UpdateUI(WalletComponent& wallet) {
    costCollection.UpdateCost(currencies, wallet.Items(), showCurrencyIfEmpty);
}

void UIMoneyExtension::UpdateCluster() {
    // Built once, from the `currencies` set at that time; later calls only refresh the amounts.
    if (!_items) _items.emplace(currencies);
    if (const Ref<HyperCasualSetup::AGameContext> context = Context()) _items->UpdateFromItemSet(*context);
}

Ref<HyperCasualSetup::AGameContext> UIMoneyExtension::Context() const {
    return _manager ? _manager->Context() : nullptr;
}

}  // namespace Korvel::IdleGame::UI
