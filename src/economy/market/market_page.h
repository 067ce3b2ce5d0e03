#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "economy/market/rewarded_button.h"
#include "foundation/reuse/reusable_reference.h"
#include "frame/context/a_game_context.h"
#include "frame/items/item_set.h"
#include "frame/menus/text_reference.h"
#include "frame/menus/ui_item.h"
#include "frame/pages/ui_collection.h"

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {

class MarketPageGroup;
struct PageInfo;

/// One page of a market category: the items of one rule set as a grid, and a button that unlocks a random locked one,
/// for a rising price or for a rewarded ad. On an ad page in multiple-rewarded mode each item collects ads instead.
///
/// An element is a `UIItem`: image 0 the item, image 1 the highlight of the random unlock, button 0 equips, button 1
/// is the item's own ad button (a `RewardedButtonAdapter`); its `tag` is its place among the page's items. Its states
/// are locked, owned and equipped, or those plus 3 in multiple-rewarded mode.
class MarketPage : public Behaviour {
public:
    static constexpr int c_itemStateLocked = 0;
    static constexpr int c_itemStateOwned = 1;
    static constexpr int c_itemStateEquipped = 2;
    static constexpr std::string_view c_unlockRandomCountPrefix = "unlock_random_count";

    /// Picks the target of a random unlock: one of the locked items that cost least.
    struct RandomSelectorByCost {
        int Select(const MarketPage& page, const std::vector<int>& lockedIndexes) const;
    };

    static void Describe(Fields<MarketPage>& fields);

    void Initialize(MarketPageGroup& group, int index, std::vector<ItemPath> paths);
    void PrepareElement(int index, Korvel::UI::UIItem& element, AGameContext& context);
    void RefreshState(Korvel::UI::UIItem& element, AGameContext& context);
    void UpdateButtonState();
    /// Throws for a tag that the page doesn't show.
    const ItemPath& GetItemPath(int tag) const;

    void EquipButtonClicked(Korvel::UI::UIItem& element, int index);
    void UnlockWithAdsButtonClicked(Korvel::UI::UIItem& element, int index);
    void UnlockAction();
    /// Runs the highlight over the locked items and unlocks where it stops.
    void UnlockRandomDirect();
    void UnlockDirect(Korvel::UI::UIItem& element);

    const PageInfo& Info() const;
    AGameContext& Context() const;
    bool CanUnlock() const;
    /// How many of the page's items are owned; the price of a random unlock grows with it.
    int UnlockRandomCount() const;
    bool IsMultipleRewardedPage() const;
    const std::set<int>& LockedIndexes() const { return _lockedIndexes; }
    int InfoIndex() const { return _index; }

    Ref<Korvel::UI::Button> unlockButton;
    Ref<Korvel::UI::Text> unlockButtonText;
    RewardedButton unlockRewardedButton;
    Korvel::UI::TextReference title;
    Ref<Sprite> lockedSprite;
    std::string event_unlockItemPrefix;
    std::string event_unlockItemSuffix;
    Korvel::UI::UICollection<Korvel::UI::UIItem> items;
    Korvel::UI::UICollection<Korvel::UI::UIItem> dummyItems;  ///< Fill the grid up to `fillWithDummiesUntil`.
    int fillWithDummiesUntil = 0;
    int itemValue_uiType = -1;  ///< When not negative, the item's value at this index picks its element template.
    ReusableReference unlockEffect;
    ReusableReference unlockSoundEffect;
    std::string rwPrefix = "market_";

private:
    void AdClaimed(AGameContext::ClaimResult result, bool reached, int newCount, const Ref<Korvel::UI::UIItem>& element,
                   const Ref<RewardedButtonAdapter>& adapter);
    Korvel::UI::UIItem* ElementAt(int tag) const;
    void SetHighlight(int tag, bool lit) const;
    void FireItemEvent(const std::string& eventName, const ItemPath& path) const;
    int StateOffset() const { return IsMultipleRewardedPage() ? 3 : 0; }

    Ref<Korvel::UI::Button> _activeButton;
    std::set<int> _lockedIndexes;
    std::vector<int> _tempIndexes;
    int _index = 0;
    Ref<MarketPageGroup> _group;
    std::vector<ItemPath> _items;
    RandomSelectorByCost _randomSelector;
};

}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
