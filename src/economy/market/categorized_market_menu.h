#pragma once

#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/keyframe_curve.h"
#include "frame/context/a_game_context.h"
#include "frame/market/base_market_menu.h"
#include "frame/menus/ui_item.h"
#include "frame/pages/ui_collection.h"

namespace Korvel::UI {
class Toggle;
}

namespace Korvel::HyperCasualSetup {
class ItemGroupData;
}

namespace Korvel::HyperCasualSetup::UI {
class ScoreExtension;
}

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {

class CategorizedMarketMenu;
class MarketPageGroup;

/// The tabs of the market's categories. A tab is a `UIItem` whose first extra reference is its toggle, image 0 the
/// category's icon and image 1 its background.
struct CategoryManager {
    static void Describe(Fields<CategoryManager>& fields);

    int Count() const { return static_cast<int>(pages.size()); }
    /// The category chosen when the menu was prepared.
    MarketPageGroup& CurrentPage() const { return *pages.at(_currentPage); }
    MarketPageGroup& operator[](int index) const { return *pages.at(index); }
    Ref<Korvel::UI::Toggle> GetToggle(int index) const;
    void Initialize(CategorizedMarketMenu& menu);

    Event<int> OnPageChanged;  ///< With the category whose tab was switched on.
    Korvel::UI::UICollection<Korvel::UI::UIItem> toggleCollection;
    Ref<SceneObject> toggleGroup;  ///< Hidden with fewer than two categories to choose from.
    Color defaultColor;
    Color selectedColor;
    std::vector<Ref<MarketPageGroup>> pages;

private:
    void TabChanged(CategorizedMarketMenu& menu, int index, bool on);
    void SetTabColor(int index, bool selected) const;

    int _currentPage = 0;
};

/// The item store: a tab for each category, a row of pages in each, and a grid of items on each page. Items unlock
/// for a rising price or for rewarded ads, and owned ones are equipped with a tap.
class CategorizedMarketMenu : public BaseMarketMenu {
public:
    using CategoryManager = CategorizedMarket::CategoryManager;

    static void Describe(Fields<CategorizedMarketMenu>& fields);

    void Prepare() override;
    /// Turns the current category to page `idx`, if it has one.
    void OpenPage(int idx);
    /// Turns the category to the page that shows its equipped item; false when none does.
    bool OpenPageWithEquippedItem(MarketPageGroup& page);
    /// Reports the ad to analytics and asks for it; the claim's answer goes to `onResult`.
    void ClaimReward(const std::string& itemName, int adsWatched, const std::string& eventName,
                     Callback<void(AGameContext::ClaimResult)> onResult);
    FlowController& MenuManager() const;
    void FireEvent(const std::string& eventName, const OrderedMap<std::string, std::string>& parameters = {}) const;

    CategoryManager categoryManager;
    Ref<ScoreExtension> totalScore;  ///< Refreshed after a purchase; optional.
    bool openEquippedPageAfterPrepare = false;
    float unlockAnimTime = 2;              ///< Real seconds that the highlight runs before a random unlock.
    KeyframeCurve unlockIndexChangeTimes;  ///< From the animation's progress to a count of highlight moves.
    Ref<ItemGroupData> itemGroup;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    Ref<FlowController> _menuManager;
};

}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
