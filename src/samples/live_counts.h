#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "frame/forward.h"

namespace Korvel::HyperCasualSetup::UI {
class CoinExtension;
class ItemSetCounterExtension;
}  // namespace Korvel::HyperCasualSetup::UI

namespace Korvel::Samples {

/// Keeps a menu's coin and item counts up to date while it shows: the counts write what the save holds only as their
/// menu opens, and the menus that spend, such as the markets and the shop, leave them to others.
class LiveCounts final : public Behaviour {
public:
    static void Describe(Fields<LiveCounts>& fields);

    std::vector<Ref<HyperCasualSetup::UI::CoinExtension>> coins;
    std::vector<Ref<HyperCasualSetup::UI::ItemSetCounterExtension>> items;

protected:
    void OnFrame() override;
};

}  // namespace Korvel::Samples
