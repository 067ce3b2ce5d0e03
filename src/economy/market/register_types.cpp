#include "economy/market/register_types.h"

#include "economy/market/item_ad_count_tracker.h"
#include "economy/market/rewarded_button.h"

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {

void RegisterMarketTypes(TypeRegistry& types) {
    types.Add<RewardedButtonAdapter>("RewardedButtonAdapter").Add<ItemAdCountTracker>("ItemAdCountTracker");
}

}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
