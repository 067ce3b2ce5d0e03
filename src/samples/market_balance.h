#pragma once

#include "engine/scene/behaviour.h"
#include "frame/forward.h"

namespace Korvel::HyperCasualSetup::UI {
class BaseMarketMenu;
class CoinExtension;
}  // namespace Korvel::HyperCasualSetup::UI

namespace Korvel::Samples {

/// Shows the new coin balance on a market's coin count after each purchase: the count writes the balance only as the
/// market opens, and the market leaves its coin texts to others.
class MarketBalance final : public Behaviour {
public:
    static void Describe(Fields<MarketBalance>& fields);

    Ref<HyperCasualSetup::UI::BaseMarketMenu> market;
    Ref<HyperCasualSetup::UI::CoinExtension> coins;

protected:
    void OnCreate() override;
};

}  // namespace Korvel::Samples
