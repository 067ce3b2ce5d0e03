/*
 * Holds the pricing and remote settings of market pages and builds a category's row of pages from
 * them. Prepare reads the remote values on its first call, then creates a page for each page info
 * whose item set has items and hands it to MarketPage::Initialize. Pages reach the menu, its
 * payment module and its events back through the group, so Prepare must have stored the menu
 * before any page is set up. The enumerator walks the elements of the finished pages.
 */
#include "economy/market/market_page_group.h"

#include <cmath>

#include "economy/market/categorized_market_menu.h"
#include "economy/market/market_page.h"
#include "engine/core/text_format.h"
#include "engine/render/sprite.h"
#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/items/item_group_data.h"

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {

void UnlockCost::Describe(Fields<UnlockCost>& fields) {
    fields.Add("cost", &UnlockCost::cost)
        .Add("geometricCostIncrease", &UnlockCost::geometricCostIncrease)
        .Add("costIncreaseForLevel", &UnlockCost::costIncreaseForLevel)
        .Add("maxCost", &UnlockCost::maxCost);
}

// The linear increase is added first and the factor then multiplies the sum. A cost of 100 with an
// increase of 50 gives 250 at level 3; a factor of 2 makes that 250 * 8 = 2000, and a maxCost of
// 1000 caps it at 1000.
int UnlockCost::GetCost(int level) const {
    const double steps = level;
    double price = static_cast<double>(cost) + static_cast<double>(costIncreaseForLevel) * steps;
    // A factor of 0 means no factor and is skipped, as its power would turn the price to 0 from
    // the first owned item on.
    if (geometricCostIncrease != 0) price *= std::pow(static_cast<double>(geometricCostIncrease), steps);
    return Math::ToInt(std::round(std::min(price, static_cast<double>(maxCost))));
}

void PageInfo::Describe(Fields<PageInfo>& fields) {
    fields.Add("title", &PageInfo::title)
        .Add("itemGroupSetIndex", &PageInfo::itemGroupSetIndex)
        .Add("unlockMultipleRewardedMode", &PageInfo::unlockMultipleRewardedMode)
        .Add("unlockCost", &PageInfo::unlockCost)
        .Add("buyQuantity", &PageInfo::buyQuantity)
        .Add("partialUnlockAdCost", &PageInfo::partialUnlockAdCost)
        .Add("disableUnlockButton", &PageInfo::disableUnlockButton)
        .Add("event_itemUnlocked", &PageInfo::event_itemUnlocked)
        .Add("remote_unlockMultipleRewardedMode", &PageInfo::remote_unlockMultipleRewardedMode)
        .Add("remote_unlockCost", &PageInfo::remote_unlockCost)
        .Add("remote_geometricCost", &PageInfo::remote_geometricCost)
        .Add("remote_costIncreaseForLevel", &PageInfo::remote_costIncreaseForLevel)
        .Add("remote_buyQuantity", &PageInfo::remote_buyQuantity)
        .Add("remote_partialUnlockAdCost", &PageInfo::remote_partialUnlockAdCost);
}

// Made on first use and kept, so a later change of the title doesn't show until ReadRemote renews
// it.
const std::string& PageInfo::LowerCaseTitle() const {
    if (!_lowerCaseTitle) _lowerCaseTitle = TextFormat::ToLower(title);
    return *_lowerCaseTitle;
}

void PageInfo::ReadRemote(const CategorizedMarketMenu& menu) {
    _lowerCaseTitle = TextFormat::ToLower(title);
    const IRemoteConfig& remote = menu.GameContext().RemoteConfig();
    // A key of nothing but spaces counts as unset too.
    const auto blank = [](const std::string& key) { return TextFormat::Trim(key).empty(); };
    if (!blank(remote_unlockMultipleRewardedMode)) {
        unlockMultipleRewardedMode = remote.GetBool(remote_unlockMultipleRewardedMode, unlockMultipleRewardedMode);
    }
    // The present value is passed as the default, so a key without a remote value changes nothing.
    // A remote cost of 0 turns the page into an ad page, since UnlockWithAd tests for exactly
    // that.
    if (!blank(remote_unlockCost)) unlockCost.cost = remote.GetFloat(remote_unlockCost, unlockCost.cost);
    if (!blank(remote_geometricCost)) {
        unlockCost.geometricCostIncrease = remote.GetFloat(remote_geometricCost, unlockCost.geometricCostIncrease);
    }
    if (!blank(remote_costIncreaseForLevel)) {
        unlockCost.costIncreaseForLevel = remote.GetFloat(remote_costIncreaseForLevel, unlockCost.costIncreaseForLevel);
    }
    if (!blank(remote_buyQuantity)) buyQuantity = remote.GetInt(remote_buyQuantity, buyQuantity);
    if (!blank(remote_partialUnlockAdCost)) {
        partialUnlockAdCost = remote.GetInt(remote_partialUnlockAdCost, partialUnlockAdCost);
    }
}

Ref<MarketPage> MarketPageGroup::ItemEnumerator::Page() const {
    return _group->pageCollection->GetPage<MarketPage>(_page);
}

// Has to be called before the first element is read, because the walk starts at element -1.
// Missing and empty pages are passed over: pages with 2, 0 and 1 elements give page 0 twice, then
// page 2 once, then false.
bool MarketPageGroup::ItemEnumerator::MoveNext() {
    const Korvel::UI::UIPageCollection& pages = *_group->pageCollection;
    while (_page < pages.PageCount()) {
        const Ref<MarketPage> page = Page();
        if (page && ++_element < page->items.Count()) return true;
        ++_page;
        // Back to -1, so that the increment in the test above lands on element 0 of the next page.
        _element = -1;
    }
    return false;
}

// Valid just after MoveNext has returned true; before the first call or past the end there is no
// element to refer to.
Korvel::UI::UIItem& MarketPageGroup::ItemEnumerator::CurrentUIItem() const {
    return *Page()->items[_element];
}

const ItemPath& MarketPageGroup::ItemEnumerator::Current() const {
    // Goes by the element's tag, which is the index of its item in the page.
    return Page()->GetItemPath(CurrentUIItem().tag);
}

void MarketPageGroup::Describe(Fields<MarketPageGroup>& fields) {
    fields.Add("pageCollection", &MarketPageGroup::pageCollection)
        .Add("pageInfos", &MarketPageGroup::pageInfos)
        .Add("remote_unlockCosts", &MarketPageGroup::remote_unlockCosts)
        .Add("event_buy", &MarketPageGroup::event_buy)
        .Add("event_rewarded", &MarketPageGroup::event_rewarded)
        .Add("event_itemUnlocked", &MarketPageGroup::event_itemUnlocked)
        .Add("event_itemEquipped", &MarketPageGroup::event_itemEquipped)
        .Add("event_itemTapFormat", &MarketPageGroup::event_itemTapFormat)
        .Add("categoryIcon", &MarketPageGroup::categoryIcon)
        .Add("itemGroup", &MarketPageGroup::itemGroup)
        .Add("unlockEffect", &MarketPageGroup::unlockEffect);
}

void MarketPageGroup::Prepare(CategorizedMarketMenu& menu, const ItemGroupData& group, bool& hasItem) {
    // Stored first, because ReadRemote and the pages' Initialize reach the menu through it.
    _menu = menu;
    hasItem = false;
    if (_firstTime) {
        _firstTime = false;
        _tempItems.clear();
        // The group's cost list is applied before the pages read their own keys, so a page's own
        // remote cost wins and the list's value serves as its default.
        ReadRemote();
        for (PageInfo& info : pageInfos) info.ReadRemote(menu);
    }

    Korvel::UI::UIPageCollection& collection = *pageCollection;
    // The old pages go first, so repeated calls rebuild the row instead of adding to it.
    collection.SetPageCount(0);
    const int templates = static_cast<int>(collection.pageResources.size());
    // Without page templates the loop doesn't run, which also keeps the modulo below from dividing
    // by zero.
    for (int i = 0; i < std::ssize(pageInfos) && templates > 0; ++i) {
        const int setIndex = pageInfos[i].itemGroupSetIndex;
        // An info that points outside the group's sets, or at a set without items, gets no page,
        // so the row can be shorter than pageInfos.
        if (setIndex < 0 || setIndex >= std::ssize(group.Groups())) continue;
        _tempItems.clear();
        group.Groups()[setIndex].GetAllItems(_tempItems);
        if (_tempItems.empty()) continue;
        // Templates repeat by the info's index, not by the page's position: with 3 templates, info
        // 4 uses template 1 even if earlier infos were skipped.
        collection.AddPage(i % templates);
        collection.GetPage<MarketPage>(collection.PageCount() - 1)->Initialize(*this, i, _tempItems);
        hasItem = true;
    }
    if (hasItem) collection.SetCurrentPage(0);

    // Each handler is removed before it is added, so calling Prepare again doesn't make an event
    // arrive twice.
    collection.currentPageChanged -= Bind(this, &MarketPageGroup::PageChanged);
    collection.currentPageChanged += Bind(this, &MarketPageGroup::PageChanged);
    menu.onItemBought -= Bind(this, &MarketPageGroup::ItemBought);
    menu.onItemBought += Bind(this, &MarketPageGroup::ItemBought);
}

void MarketPageGroup::ReadRemote() {
    const std::string text = _menu->GameContext().RemoteConfig().Get(remote_unlockCosts, "");
    // An empty text leaves the authored costs alone.
    if (text.empty()) return;
    _unlockCosts.clear();
    std::string_view rest = text;
    // Cuts at each comma and parses the last piece before it stops. "100,x,300" gives 100, none
    // and 300; the none keeps its place so that later costs still meet the right page.
    for (;;) {
        const std::size_t comma = rest.find(',');
        _unlockCosts.push_back(TextFormat::ParseFloat(rest.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    ApplyRemoteValues();
}

void MarketPageGroup::ApplyRemoteValues() {
    // Costs and pages are matched by position. Surplus costs are ignored, and pages beyond the
    // list keep the cost they have.
    const std::size_t count = std::min(_unlockCosts.size(), pageInfos.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (_unlockCosts[i]) pageInfos[i].unlockCost.cost = *_unlockCosts[i];
    }
}

void MarketPageGroup::PageChanged(Korvel::UI::UIPageCollection& collection, int /*oldPage*/, int newPage) {
    const Ref<MarketPage> page = collection.GetPage<MarketPage>(newPage);
    if (!page) return;
    // With the format "store_tap_{0}", a page titled "Hats" reports "store_tap_hats".
    FireEvent(TextFormat::Format(event_itemTapFormat, page->Info().LowerCaseTitle()));
}

void MarketPageGroup::ItemBought(ItemSet& itemSet, int index) {
    // When the set has no item at the index, the event still goes out, with an empty name.
    const CatalogueItem* item = itemSet.items.TryGetElement(index);
    FireEvent(event_itemEquipped, {{"item_name", item ? item->name : ""}, {"item_type", itemSet.tag}});
}

const MenuPaymentModule& MarketPageGroup::PaymentModule() const {
    return _menu->paymentModule;
}

FlowController& MarketPageGroup::MenuManager() const {
    return _menu->MenuManager();
}

void MarketPageGroup::FireEvent(const std::string& eventName,
                                const OrderedMap<std::string, std::string>& parameters) const {
    _menu->FireEvent(eventName, parameters);
}

}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
