#pragma once

#include "frame/forward.h"
#include "frame/menus/base_menu.h"
#include "frame/menus/list_element.h"
#include "frame/pages/ui_collection.h"
#include "frame/progress/item_set_data.h"
#include "frame/wallet/menu_payment_module.h"

namespace Korvel {
class AReusableItem;
}

namespace Korvel::HyperCasualSetup::UI {

/// The base of every shop: buys and equips the items of a set, pays through its payment module and saves.
class BaseMarketMenu : public BaseMenu {
public:
    static void Describe(Fields<BaseMarketMenu>& fields);

    /// False when the player can't pay, or already owns an item that isn't counted. A `costOverride` of 0 or more
    /// replaces the price of `quantity` items at `rank`. Works in the main menu too, where there is no level.
    bool BuyItem(ItemSet& set, int id, int quantity, bool equip, float costOverride, int rank);
    /// False when it is equipped already; the item need not be owned.
    bool EquipItem(ItemSet& set, int id);

    AGameContext& GameContext() const;
    AGameProgress& GetSaveData() const;
    void SaveValues(AGameProgress& data) const;
    void ExecuteBack() { backButtonAction(*this); }

    Ref<Button> backButton;
    MenuPaymentModule paymentModule;
    Callback<void(BaseMenu&)> backButtonAction;
    Event<ItemSet&, int> onItemEquipped;
    Event<ItemSet&, int> onItemBought;
    Ref<AReusableItem> buyEffect;

protected:
    void OnCreate() override;

private:
    void Pay(const CatalogueItem& item, int cost);
};

/// The simple shop of the main menu: one element for each item of one set, to buy, to equip, or shown as equipped.
class BasicMarketMenu : public BaseMarketMenu {
public:
    using Elements = UICollection<ListElement>;

    static void Describe(Fields<BasicMarketMenu>& fields);

    void Prepare() override;
    void PopulateItems();
    void RefreshState(ListElement& element, const ItemSetData& data);
    void PlayNotEnoughCoinAnim() {}

    Ref<ItemSet> itemSet;
    Elements elements;
    std::vector<Ref<Text>> totalCoinTexts;  ///< For the menu's extensions; it doesn't write them itself.

private:
    void Buy(ListElement& element);
    void Equip(ListElement& element);

    Ref<FlowController> _menuManager;
    Ref<ListElement> _lastEquipped;
};

}  // namespace Korvel::HyperCasualSetup::UI
