/*
 * Reads and raises the ad counts of items, which live in the game progress and not in the tracker.
 * Both accessors pass the item set through Track and use the stackable copy it returns to find the
 * progress's quantities. The tracker itself is shared through the context's extras.
 */
#include "economy/market/item_ad_count_tracker.h"

#include "engine/core/error.h"
#include "frame/context/a_game_context.h"
#include "frame/items/item_set.h"

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {

ItemAdCountTracker& ItemAdCountTracker::GetTracker(AGameContext& context) {
    const Value key{c_key};
    // Later calls end here, because a tracker found or added below is stored under this key.
    if (const Ref<ItemAdCountTracker> stored = context.GetExtra<ItemAdCountTracker>(key)) return *stored;
    Ref<ItemAdCountTracker> tracker = context.GetComponent<ItemAdCountTracker>();
    if (!tracker) tracker = &context.GetSceneObject().AddComponent<ItemAdCountTracker>();
    tracker->_context = context;
    context.SetExtra(key, tracker);
    return *tracker;
}

const ItemSet& ItemAdCountTracker::Track(const ItemSet& set) {
    if (set.stackable) {
        throw InvalidOperation(
            "Stackable item sets cannot be tracked by Korvel::HyperCasualSetup::UI::CategorizedMarket::"
            "ItemAdCountTracker.");
    }
    std::shared_ptr<ItemSet>& counts = adQuantities[set.Name()];
    // One copy is made for each set name and then reused, so sets with the same name share their
    // counts.
    if (!counts) {
        counts = std::make_shared<ItemSet>(set);
        counts->stackable = true;
        counts->SetName(set.Name());
    }
    return *counts;
}

int ItemAdCountTracker::GetAdCount(const ItemSet& set, int id) {
    return _context->GameProgressValue().GetQuantityItemSet(Track(set))[id];
}

void ItemAdCountTracker::SetAdCount(const ItemSet& set, int id, int amount) {
    _context->GameProgressValue().GetQuantityItemSet(Track(set)).AddItem(id, amount);
    _context->RequestSave();
}

}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
