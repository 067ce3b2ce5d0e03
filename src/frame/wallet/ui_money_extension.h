#pragma once

#include "frame/menus/base_menu.h"
#include "frame/wallet/multiple_cost_panel.h"
#include "frame/wallet/wallet_component.h"

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::IdleGame::UI {

/// Shows a menu the player's purse: the saved amounts at once, and the level's main wallet, live, once there is one.
/// It also keeps the registry of main wallets, one for each level.
class UIMoneyExtension : public Korvel::UI::MenuExtension, public Korvel::UI::IMenuExtension {
public:
    static constexpr std::string_view c_walletKey = "mainWllt";
    static constexpr std::string_view c_extensionListKey = "mnyExtLst";

    /// The extensions that wait for a level's main wallet.
    struct WaitingList : Object {
        std::vector<Ref<UIMoneyExtension>> extensions;
    };

    static void Describe(Fields<UIMoneyExtension>& fields);

    static bool TryGetMainWallet(const Core::LevelPlayer& player, Ref<WalletComponent>& wallet);
    /// Publishes the wallet, and binds the extensions that waited for it.
    static void SetMainWallet(Core::LevelPlayer& player, WalletComponent& mainWallet);
    /// Binds `extension` to the main wallet, or has it wait for one.
    static void RegisterUI(Core::LevelPlayer& player, UIMoneyExtension& extension);
    static WaitingList& GetExtensions(Core::LevelPlayer& player);

    void Prepare(Korvel::UI::BaseMenu& menu) override;
    void UpdateUI(WalletComponent& wallet);
    /// Reads the saved amounts.
    void UpdateCluster();
    /// Absent until a flow controller has prepared it.
    Ref<HyperCasualSetup::AGameContext> Context() const;

    MultipleCostPanel costCollection;
    Ref<HyperCasualSetup::ItemSet> currencies;
    int showCurrencyIfEmpty = -1;  ///< The currency of a "0" row when there is nothing to show; negative shows none.

private:
    void Follow(WalletComponent& wallet);

    Ref<HyperCasualSetup::FlowController> _manager;
    std::optional<HyperCasualSetup::ItemCluster> _items;
};

}  // namespace Korvel::IdleGame::UI
