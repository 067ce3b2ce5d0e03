#pragma once

#include <memory>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/scene/behaviour.h"
#include "frame/forward.h"

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {

/// The saved number of rewarded ads watched for each item, for items that unlock after a number of them.
///
/// The counts of a set are kept as the quantities of a stackable copy of it under the same name, so they start at
/// each item's default level and stay apart from what the player owns.
class ItemAdCountTracker : public Behaviour {
public:
    static constexpr std::string_view c_key = "ad_count_tracker";

    static void Describe(Fields<ItemAdCountTracker>&) {}

    /// The context's tracker, added to its object on first use.
    static ItemAdCountTracker& GetTracker(AGameContext& context);

    /// The count set of `set`; throws for a stackable set, whose quantities are taken.
    const ItemSet& Track(const ItemSet& set);
    int GetAdCount(const ItemSet& set, int id);
    /// Adds `amount` to the item's count and asks for a save.
    void SetAdCount(const ItemSet& set, int id, int amount);

private:
    Ref<AGameContext> _context;
    OrderedMap<std::string, std::shared_ptr<ItemSet>> adQuantities;
};

}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
