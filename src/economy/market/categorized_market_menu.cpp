/*
 * Runs the store's category tabs and its page turns, and passes ad claims and analytics events to
 * the game context. Preparing the menu has the category manager fill one tab for each category and
 * show the first category with items. From then on a tab's toggle drives TabChanged, which shows
 * or hides that category and, when switched on, prepares it again. A category and its tab share
 * one index throughout.
 */
#include "economy/market/categorized_market_menu.h"

#include "economy/market/market_page.h"
#include "economy/market/market_page_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/toggle.h"
#include "frame/context/game_context.h"
#include "frame/extensions/score_extensions.h"
#include "frame/flow/menu_manager.h"
#include "frame/items/item_group_data.h"

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {

void CategoryManager::Describe(Fields<CategoryManager>& fields) {
    fields.Add("toggleCollection", &CategoryManager::toggleCollection)
        .Add("toggleGroup", &CategoryManager::toggleGroup)
        .Add("defaultColor", &CategoryManager::defaultColor)
        .Add("selectedColor", &CategoryManager::selectedColor)
        .Add("pages", &CategoryManager::pages);
}

Ref<Korvel::UI::Toggle> CategoryManager::GetToggle(int index) const {
    // The index must be that of an existing tab. A tab without extra references yields null, so
    // callers test the result.
    const Korvel::UI::UIItem& tab = *toggleCollection[index];
    return tab.extraReferences.empty() ? nullptr : tab.extraReferences[0].As<Korvel::UI::Toggle>();
}

void CategoryManager::SetTabColor(int index, bool selected) const {
    if (const Ref<Korvel::UI::Image> background = toggleCollection[index]->TryGetImage(1)) {
        background->color = selected ? selectedColor : defaultColor;
    }
}

void CategoryManager::Initialize(CategorizedMarketMenu& menu) {
    toggleCollection.SetCount(0);
    toggleCollection.SetCount(Count());
    int withItems = 0;
    // Turns true at the first category with items. If three categories have none, some and some,
    // tab 0 is hidden, category 1 is shown and becomes the current one, and category 2 gets a
    // visible tab but stays hidden.
    bool chosen = false;
    for (int i = 0; i < Count(); ++i) {
        MarketPageGroup& category = *pages[i];
        bool hasItem = false;
        category.Prepare(menu, *menu.itemGroup, hasItem);
        if (menu.openEquippedPageAfterPrepare) menu.OpenPageWithEquippedItem(category);
        // `chosen` is still false for the first category with items, so only that one is shown.
        // This has to run before `chosen` is set below.
        category.GetSceneObject().SetActive(hasItem && !chosen);
        Korvel::UI::UIItem& tab = *toggleCollection[i];
        tab.SetActiveSelf(hasItem);
        const Ref<Korvel::UI::Toggle> toggle = GetToggle(i);
        if (toggle) {
            // Old handlers go before the toggle is reset, and the new one is added only after the
            // first toggle is switched on. Otherwise this set-up would itself run TabChanged, and
            // repeated preparations would pile up handlers.
            toggle->onValueChanged.Clear();
            toggle->SetOn(false);
        }
        SetTabColor(i, false);
        if (!hasItem) continue;
        ++withItems;
        if (!chosen) {
            chosen = true;
            _currentPage = i;
            if (toggle) toggle->SetOn(true);
        }
        if (toggle) {
            toggle->onValueChanged += Bind(&menu, [this, &menu, i](bool on) { TabChanged(menu, i, on); });
        }
        if (const Ref<Korvel::UI::Image> icon = tab.TryGetImage(0)) icon->sprite = category.categoryIcon;
    }
    if (toggleGroup) toggleGroup->SetActive(withItems >= 2);
    // A lone category keeps the default colour, as its tab group is hidden anyway.
    if (withItems >= 2) SetTabColor(_currentPage, true);
}

void CategoryManager::TabChanged(CategorizedMarketMenu& menu, int index, bool on) {
    MarketPageGroup& category = *pages.at(index);
    category.GetSceneObject().SetActive(on);
    if (on) {
        // The tabs act as one group: switching one on switches the others off.
        for (int other = 0; other < Count(); ++other) {
            const Ref<Korvel::UI::Toggle> toggle = GetToggle(other);
            // Switching another toggle off leads to its own TabChanged with false, which hides its
            // category and restores its colour. That branch switches nothing further, so the calls
            // end there.
            if (other != index && toggle && toggle->IsOn()) toggle->SetOn(false);
        }
        // Prepare needs this argument, but the answer isn't used: a tab is active only if its
        // category had items.
        bool hasItem = false;
        category.Prepare(menu, *menu.itemGroup, hasItem);
        OnPageChanged(index);
    }
    SetTabColor(index, on);
}

void CategorizedMarketMenu::Describe(Fields<CategorizedMarketMenu>& fields) {
    fields.Base<BaseMarketMenu>()
        .Add("categoryManager", &CategorizedMarketMenu::categoryManager)
        .Add("totalScore", &CategorizedMarketMenu::totalScore)
        .Add("openEquippedPageAfterPrepare", &CategorizedMarketMenu::openEquippedPageAfterPrepare)
        .Add("unlockAnimTime", &CategorizedMarketMenu::unlockAnimTime)
        .Add("unlockIndexChangeTimes", &CategorizedMarketMenu::unlockIndexChangeTimes)
        .Add("itemGroup", &CategorizedMarketMenu::itemGroup);
}

void CategorizedMarketMenu::Prepare() {
    BaseMarketMenu::Prepare();
    _menuManager = &FlowController::Of(*this);
    categoryManager.Initialize(*this);
}

FlowController& CategorizedMarketMenu::MenuManager() const {
    // Until Prepare has stored the controller, it is looked up on each call.
    return _menuManager ? *_menuManager : FlowController::Of(*this);
}

void CategorizedMarketMenu::OnOpen() {
    BaseMarketMenu::OnOpen();
    FireEvent("store_opened");
    // With the flag set, Initialize has already turned the categories to their equipped items, and
    // going to page 0 would undo that.
    if (!openEquippedPageAfterPrepare) OpenPage(0);
}

void CategorizedMarketMenu::OnClose() {
    BaseMarketMenu::OnClose();
    FireEvent("store_closed");
}

void CategorizedMarketMenu::OpenPage(int idx) {
    if (categoryManager.Count() == 0) return;
    MarketPageGroup& category = categoryManager.CurrentPage();
    // The page must exist both in the category's data and in its collection: with 3 infos and 2
    // pages, only 0 and 1 are accepted. Other values leave the page as it is.
    if (idx >= 0 && idx < std::ssize(category.pageInfos) && idx < category.pageCollection->PageCount()) {
        category.pageCollection->SetCurrentPage(idx);
    }
}

bool CategorizedMarketMenu::OpenPageWithEquippedItem(MarketPageGroup& page) {
    MarketPageGroup::ItemEnumerator items = page.GetItemEnumerator();
    while (items.MoveNext()) {
        // Only the remainder by three tells whether an item is equipped, so a state three above a
        // matching one matches too. The first match decides the page.
        if (items.CurrentUIItem().CurrentState() % 3 != MarketPage::c_itemStateEquipped) continue;
        page.pageCollection->SetCurrentPage(items.CurrentPage());
        return true;
    }
    return false;
}

void CategorizedMarketMenu::ClaimReward(const std::string& itemName, int adsWatched, const std::string& eventName,
                                        Callback<void(AGameContext::ClaimResult)> onResult) {
    AGameContext& context = GameContext();
    // With another kind of context nothing is reported or claimed and `onResult` isn't called, so
    // a caller can't count on an answer.
    if (!dynamic_cast<HyperCasualSetup::GameContext*>(&context)) return;
    FireEvent(eventName, {{"item_name", itemName}, {"videos_watched", std::to_string(adsWatched)}});
    context.ClaimReward({}, std::move(onResult));
}

void CategorizedMarketMenu::FireEvent(const std::string& eventName,
                                      const OrderedMap<std::string, std::string>& parameters) const {
    GameContext().FireAnalyticsEvent(eventName, parameters, -1);
}

}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
