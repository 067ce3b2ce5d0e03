/*
 * Sells and equips catalogue items against the player's saved progress, and fills a simple shop
 * list from one item set. A purchase checks the price, takes the payment, changes the progress in
 * place, asks for a save and then raises the events. The list keeps each item's id in its
 * element's tag, which is how a click finds its way back to the item. What an element shows is
 * derived from the save data, so the progress has to be changed before an element is refreshed.
 */
#include "frame/market/base_market_menu.h"

#include <fmt/format.h>

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/reuse/a_reusable_item.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/wallet/ui_money_extension.h"

namespace Korvel::HyperCasualSetup::UI {

void BaseMarketMenu::Describe(Fields<BaseMarketMenu>& fields) {
    fields.Base<BaseMenu>()
        .Add("backButton", &BaseMarketMenu::backButton)
        .Add("paymentModule", &BaseMarketMenu::paymentModule)
        .Add("buyEffect", &BaseMarketMenu::buyEffect);
}

void BaseMarketMenu::OnCreate() {
    BaseMenu::OnCreate();
    // ExecuteBack reads backButtonAction at the click, so the owner may set or replace the action
    // after the menu is created.
    Listen(backButton, Bind(this, &BaseMarketMenu::ExecuteBack));
}

AGameContext& BaseMarketMenu::GameContext() const {
    return *FlowController::Of(*this).Context();
}

AGameProgress& BaseMarketMenu::GetSaveData() const {
    return GameContext().GameProgressValue();
}

void BaseMarketMenu::SaveValues(AGameProgress& /*data*/) const {
    // The request carries no data, so changes must already be in the context's own progress; the
    // parameter has no effect on what is saved.
    GameContext().RequestSave();
}

bool BaseMarketMenu::BuyItem(ItemSet& set, int id, int quantity, bool equip, float costOverride, int rank) {
    if (quantity < 1) throw std::invalid_argument("Invalid quantity given.");
    const CatalogueItem& item = set.items[id];
    // An override is the whole price, not a price per item: 3 items at 50 cost 150, but with an
    // override of 20 they cost 20. An override of 0 makes them free, and a negative one selects
    // the catalogue price.
    const int cost =
        costOverride >= 0 ? Math::ToInt(costOverride) : Math::ToInt(static_cast<double>(quantity) * item.GetCost(rank));
    // A free item skips the balance check, so it can be had whatever the balance is.
    if (cost > 0 && cost > paymentModule.GetCurrent(GameContext())) return false;
    if (buyEffect) buyEffect->Play();

    AGameProgress& progress = GetSaveData();
    bool equipped = false;
    // Counted items can be bought again and again and are never equipped, so `equip` has no effect
    // on them.
    if (set.stackable) {
        Pay(item, cost);
        progress.GetQuantityItemSet(set).AddItem(id, quantity);
    } else {
        ItemSetData& owned = progress.GetItemSet(set);
        // Ownership is checked before Pay, so the player isn't charged twice for the same item.
        if (owned.HasItem(id)) return false;
        Pay(item, cost);
        owned.AddItem(id);
        if (equip) owned.SetEquippedItem(id);
        equipped = equip;
    }
    // The save is requested before the events, and the purchase is announced before the equipping,
    // so listeners to either find the progress already updated.
    SaveValues(progress);
    onItemBought(set, id);
    if (equipped) onItemEquipped(set, id);
    return true;
}

void BaseMarketMenu::Pay(const CatalogueItem& item, int cost) {
    // In the main menu there is no level, and so no wallet: the payment then comes out of the save.
    Ref<IdleGame::WalletComponent> wallet;
    if (const Ref<BaseLevelPlayer> player = FlowController::Of(*this).CurrentPlayer()) {
        IdleGame::UI::UIMoneyExtension::TryGetMainWallet(*player, wallet);
    }
    // The change is a signed amount, so a price of 150 goes in as -150.
    paymentModule.Change(GameContext(), wallet, item.name + "_Purchase", -cost);
}

bool BaseMarketMenu::EquipItem(ItemSet& set, int id) {
    if (set.stackable) {
        throw InvalidOperation(fmt::format("Cannot equip an item from a stackable {}.", TypeName(typeid(ItemSet))));
    }
    ItemSetData& data = GetSaveData().GetItemSet(set);
    if (data.EquippedItem() == id) return false;
    data.SetEquippedItem(id);
    SaveValues(GetSaveData());
    onItemEquipped(set, id);
    return true;
}

void BasicMarketMenu::Describe(Fields<BasicMarketMenu>& fields) {
    fields.Base<BaseMarketMenu>()
        .Add("itemSet", &BasicMarketMenu::itemSet)
        .Add("elements", &BasicMarketMenu::elements)
        .Add("totalCoinTexts", &BasicMarketMenu::totalCoinTexts);
}

void BasicMarketMenu::Prepare() {
    // The base runs the menu's extensions first, so they are prepared before the elements are
    // filled.
    BaseMarketMenu::Prepare();
    _menuManager = GetMenuManager().As<FlowController>();
    PopulateItems();
}

void BasicMarketMenu::PopulateItems() {
    const ItemSetData& data = GetSaveData().GetItemSet(*itemSet);
    elements.SetCount(itemSet->items.Count());
    int index = 0;
    // Ids may have gaps; each element's tag is its item's id.
    for (const auto& [id, item] : itemSet->items.Pairs()) {
        // Elements are filled without gaps: items with the ids 1, 4 and 7 go to the elements 0, 1
        // and 2, tagged 1, 4 and 7.
        ListElement& element = *elements[index++];
        if (!element.images.empty() && element.images[0]) element.images[0]->sprite = item.sprite;
        if (element.detail) element.detail->SetText(std::to_string(item.cost));
        element.MainButtonClicked = Bind(this, &BasicMarketMenu::Buy);
        element.SecondaryButtonClicked = Bind(this, &BasicMarketMenu::Equip);
        element.tag = id;
        RefreshState(element, data);
    }
}

void BasicMarketMenu::RefreshState(ListElement& element, const ItemSetData& data) {
    if (!data.HasItem(element.tag)) return element.SetCurrentState(ListElement::State::Main);
    if (data.EquippedItem() != element.tag) return element.SetCurrentState(ListElement::State::Secondary);
    // One element at a time is shown as equipped. When a purchase equips item 7 while item 4 was
    // equipped, the element of 4 goes back to offering to equip before 7 takes its place.
    if (_lastEquipped && _lastEquipped != Ref(element)) _lastEquipped->SetCurrentState(ListElement::State::Secondary);
    _lastEquipped = element;
    element.SetCurrentState(ListElement::State::Disabled);
}

void BasicMarketMenu::Buy(ListElement& element) {
    // The -1 selects the catalogue price at rank 0. The result isn't needed, as the refresh reads
    // the save: after a refused payment the item is still not owned and its element stays for
    // sale.
    BuyItem(*itemSet, element.tag, 1, true, -1, 0);
    RefreshState(element, GetSaveData().GetItemSet(*itemSet));
}

void BasicMarketMenu::Equip(ListElement& element) {
    EquipItem(*itemSet, element.tag);
}

}  // namespace Korvel::HyperCasualSetup::UI
