#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "foundation/reuse/reusable_reference.h"
#include "frame/items/item_set.h"
#include "frame/menus/ui_item.h"
#include "frame/pages/ui_page_collection.h"

namespace Korvel::HyperCasualSetup {
class ItemGroupData;
}

namespace Korvel::HyperCasualSetup::UI {
struct MenuPaymentModule;
}

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {

class CategorizedMarketMenu;
class MarketPage;

/// The price of a page's random unlock, which grows with the number of its items owned.
struct UnlockCost {
    static void Describe(Fields<UnlockCost>& fields);

    /// The price once `level` items are owned, rounded; at most `maxCost`.
    int GetCost(int level) const;

    float cost = 0;                   ///< 0 makes the page unlock with ads.
    float geometricCostIncrease = 0;  ///< A factor for each item owned; 0 is none.
    float costIncreaseForLevel = 0;
    float maxCost = std::numeric_limits<float>::infinity();
};

/// What one page of a category shows and how its items unlock. Blank remote keys override nothing.
struct PageInfo {
    using UnlockCost = CategorizedMarket::UnlockCost;

    static void Describe(Fields<PageInfo>& fields);

    int GetCost(int level) const { return unlockCost.GetCost(level); }
    bool UnlockWithAd() const { return unlockCost.cost == 0; }
    const std::string& LowerCaseTitle() const;
    /// Overrides the fields whose remote key is set; what is authored serves as the default.
    void ReadRemote(const CategorizedMarketMenu& menu);

    std::string title;
    int itemGroupSetIndex = 0;  ///< The rule set of the item group that fills the page.
    bool unlockMultipleRewardedMode = false;
    UnlockCost unlockCost;
    int buyQuantity = 1;
    int partialUnlockAdCost = 0;  ///< Ads an item needs in multiple-rewarded mode.
    bool disableUnlockButton = false;
    std::string event_itemUnlocked;
    std::string remote_unlockMultipleRewardedMode;
    std::string remote_unlockCost;
    std::string remote_geometricCost;
    std::string remote_costIncreaseForLevel;
    std::string remote_buyQuantity;
    std::string remote_partialUnlockAdCost;

private:
    mutable std::optional<std::string> _lowerCaseTitle;
};

/// One category of the market: a row of pages, each of one rule set of the item group.
class MarketPageGroup : public Behaviour {
public:
    /// Walks every element of every page, page by page.
    class ItemEnumerator {
    public:
        explicit ItemEnumerator(const MarketPageGroup& group) : _group(&group) {}

        bool MoveNext();
        /// The page's position in the row.
        int CurrentPage() const { return _page; }
        Korvel::UI::UIItem& CurrentUIItem() const;
        const ItemPath& Current() const;

    private:
        Ref<MarketPage> Page() const;

        const MarketPageGroup* _group;
        int _page = 0;
        int _element = -1;
    };

    static void Describe(Fields<MarketPageGroup>& fields);

    /// Rebuilds the pages; `hasItem` tells whether any page has an item.
    void Prepare(CategorizedMarketMenu& menu, const ItemGroupData& itemGroup, bool& hasItem);
    void ReadRemote();
    void ApplyRemoteValues();
    void PageChanged(Korvel::UI::UIPageCollection& collection, int oldPage, int newPage);
    void ItemBought(ItemSet& itemSet, int index);
    ItemEnumerator GetItemEnumerator() const { return ItemEnumerator(*this); }

    const MenuPaymentModule& PaymentModule() const;
    FlowController& MenuManager() const;
    CategorizedMarketMenu& Menu() const { return *_menu; }
    void FireEvent(const std::string& eventName, const OrderedMap<std::string, std::string>& parameters = {}) const;

    Ref<Korvel::UI::UIPageCollection> pageCollection;
    std::vector<PageInfo> pageInfos;
    std::string remote_unlockCosts = "market_unlock_random_costs";
    std::string event_buy = "skin_unlocked_market";
    std::string event_rewarded = "rw_skin_unlocked_market";
    std::string event_itemUnlocked = "item_unlocked";
    std::string event_itemEquipped = "item_equipped";
    std::string event_itemTapFormat = "store_tap_{0}";
    Ref<Sprite> categoryIcon;
    Ref<ItemGroupData> itemGroup;
    ReusableReference unlockEffect;

    Ref<Korvel::UI::UIItem> LastEquippedItem;  ///< The element shown as equipped.
    Ref<MarketPage> LastEquippedItemPage;

private:
    Ref<CategorizedMarketMenu> _menu;
    std::vector<std::optional<float>> _unlockCosts;  ///< None where the remote text isn't a number.
    bool _firstTime = true;
    std::vector<ItemPath> _tempItems;
};

}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
