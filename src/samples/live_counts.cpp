#include "samples/live_counts.h"

#include "engine/ui/widgets/button.h"
#include "frame/extensions/coin_extension.h"
#include "frame/extensions/score_extensions.h"
#include "frame/items/item_set.h"
#include "frame/market/base_market_menu.h"

namespace Korvel::Samples {

void LiveCounts::Describe(Fields<LiveCounts>& fields) {
    fields.Add("coins", &LiveCounts::coins).Add("items", &LiveCounts::items).Add("market", &LiveCounts::market);
}

void LiveCounts::OnFrame() {
    // A text that is given what it shows already does nothing.
    for (const auto& count : coins) {
        if (count) count->UpdateScore();
    }
    for (const auto& count : items) {
        if (count) count->UpdateScores();
    }
    if (market && market->itemSet && !coins.empty() && coins[0]) MarkAffordable(coins[0]->PlayersTotal());
}

void LiveCounts::MarkAffordable(float balance) {
    // The market's buttons buy only what the balance covers; one that can't pay reads as such instead of doing nothing.
    for (int i = 0; i < market->elements.Count(); ++i) {
        const Ref<HyperCasualSetup::UI::ListElement> element = market->elements[i];
        if (!element || !element->mainButton) continue;
        if (const auto* item = market->itemSet->items.TryGetElement(element->tag)) {
            element->mainButton->interactable = balance >= static_cast<float>(item->cost);
        }
    }
}

}  // namespace Korvel::Samples
