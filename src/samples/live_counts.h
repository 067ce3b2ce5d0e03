#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "frame/forward.h"

namespace Korvel::HyperCasualSetup::UI {
class BasicMarketMenu;
class CoinExtension;
class ItemSetCounterExtension;
}  // namespace Korvel::HyperCasualSetup::UI

namespace Korvel::Samples {

/// Keeps a menu's coin and item counts up to date while it shows: the counts write what the save holds only as their
/// menu opens, and the menus that spend, such as the markets and the shop, leave them to others. In a market it also
/// greys the buy buttons of what the first coin count's balance can't pay for.
class LiveCounts final : public Behaviour {
public:
    static void Describe(Fields<LiveCounts>& fields);

    std::vector<Ref<HyperCasualSetup::UI::CoinExtension>> coins;
    std::vector<Ref<HyperCasualSetup::UI::ItemSetCounterExtension>> items;
    Ref<HyperCasualSetup::UI::BasicMarketMenu> market;

protected:
    void OnFrame() override;

private:
    void MarkAffordable(float balance);
};

}  // namespace Korvel::Samples
