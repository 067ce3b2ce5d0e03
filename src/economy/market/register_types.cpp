/*
 * Puts the market's component types into the registry under fixed names, in one chained call that
 * the economy's registration makes.
 */
#include "economy/market/register_types.h"

#include "economy/market/categorized_market_menu.h"
#include "economy/market/item_ad_count_tracker.h"
#include "economy/market/market_item_3d_simulator.h"
#include "economy/market/market_page.h"
#include "economy/market/market_page_group.h"
#include "economy/market/rewarded_button.h"

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {

void RegisterMarketTypes(TypeRegistry& types) {
    // Each string repeats its class name, but nothing ties the two together: renaming a class
    // leaves its registered name as it was.
    types.Add<RewardedButtonAdapter>("RewardedButtonAdapter")
        .Add<ItemAdCountTracker>("ItemAdCountTracker")
        .Add<CategorizedMarketMenu>("CategorizedMarketMenu")
        .Add<MarketPageGroup>("MarketPageGroup")
        .Add<MarketPage>("MarketPage")
        .Add<Market3DItem>("Market3DItem")
        .Add<MarketItem3DSimulator>("MarketItem3DSimulator")
        .Add<PageColorUI>("PageColorUI");
}

}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
