/*
 * Refreshes the coin count whenever the market reports a purchase.
 */
#include "samples/market_balance.h"

#include "frame/extensions/coin_extension.h"
#include "frame/market/base_market_menu.h"

namespace Korvel::Samples {

void MarketBalance::Describe(Fields<MarketBalance>& fields) {
    fields.Add("market", &MarketBalance::market).Add("coins", &MarketBalance::coins);
}

void MarketBalance::OnCreate() {
    // The market must be set by creation, as it is subscribed to only here; `coins` is looked at
    // on each purchase.
    if (!market) return;
    market->onItemBought += Bind(this, [this](HyperCasualSetup::ItemSet& /*set*/, int /*id*/) {
        if (coins) coins->UpdateScore();
    });
}

}  // namespace Korvel::Samples
