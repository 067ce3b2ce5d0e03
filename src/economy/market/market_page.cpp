/*
 * Runs a market page from setup to purchase. Initialize binds the page to its group, builds the
 * item elements and lets RefreshState sort them into locked and owned; the resulting set of locked
 * tags feeds both the unlock button and the random draw. A click on that button goes through
 * UnlockAction, directly or after a rewarded ad, into the highlight animation, which ends in
 * UnlockDirect. An item's own ad button takes a separate path through AdClaimed to the same
 * UnlockDirect. Initialize has to come first, since nearly everything here reads the group, the
 * page info or the item paths it stores.
 */
#include "economy/market/market_page.h"

#include <algorithm>

#include "economy/market/categorized_market_menu.h"
#include "economy/market/item_ad_count_tracker.h"
#include "economy/market/market_page_group.h"
#include "engine/core/random.h"
#include "engine/core/text_format.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "frame/context/a_game_context.h"
#include "frame/extensions/score_extensions.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {
namespace {

// Gives null when the element has no second button or that button is empty, so callers test the
// result before they touch the ad button.
Ref<RewardedButtonAdapter> AdAdapterOf(const Korvel::UI::UIItem& element) {
    if (element.buttons.size() < 2 || !element.buttons[1].button) return nullptr;
    return element.buttons[1].button->GetComponent<RewardedButtonAdapter>();
}

}  // namespace

// The cost read here just ranks the items; what the player pays is the page's price, worked out in
// UnlockDirect. The list must not be empty, which UnlockRandomDirect checks before it builds it.
int MarketPage::RandomSelectorByCost::Select(const MarketPage& page, const std::vector<int>& lockedIndexes) const {
    std::vector<int> cheapest;
    int lowest = 0;
    for (const int index : lockedIndexes) {
        const int cost = page.GetItemPath(index).GetItem().cost;
        // A lower cost restarts the list and an equal one joins it. Costs 30, 10, 20, 10 at
        // indexes 0 to 3 give {0}, then {1}, skip 2, and end as {1, 3}, from which one is drawn at
        // random.
        if (cheapest.empty() || cost < lowest) {
            cheapest.assign(1, index);
            lowest = cost;
        } else if (cost == lowest) {
            cheapest.push_back(index);
        }
    }
    return cheapest.at(Random::Range(0, static_cast<int>(cheapest.size())));
}

void MarketPage::Describe(Fields<MarketPage>& fields) {
    fields.Add("unlockButton", &MarketPage::unlockButton)
        .Add("unlockButtonText", &MarketPage::unlockButtonText)
        .Add("unlockRewardedButton", &MarketPage::unlockRewardedButton)
        .Add("title", &MarketPage::title)
        .Add("lockedSprite", &MarketPage::lockedSprite)
        .Add("event_unlockItemPrefix", &MarketPage::event_unlockItemPrefix)
        .Add("event_unlockItemSuffix", &MarketPage::event_unlockItemSuffix)
        .Add("items", &MarketPage::items)
        .Add("dummyItems", &MarketPage::dummyItems)
        .Add("fillWithDummiesUntil", &MarketPage::fillWithDummiesUntil)
        .Add("itemValue_uiType", &MarketPage::itemValue_uiType)
        .Add("unlockEffect", &MarketPage::unlockEffect)
        .Add("unlockSoundEffect", &MarketPage::unlockSoundEffect)
        .Add("rwPrefix", &MarketPage::rwPrefix);
}

// The index is the place in the group's pageInfos, which can differ from the page's position in
// the row because Prepare skips infos without items.
const PageInfo& MarketPage::Info() const {
    return _group->pageInfos.at(_index);
}

AGameContext& MarketPage::Context() const {
    return _group->Menu().GameContext();
}

bool MarketPage::IsMultipleRewardedPage() const {
    return Info().UnlockWithAd() && Info().unlockMultipleRewardedMode;
}

void MarketPage::Initialize(MarketPageGroup& group, int index, std::vector<ItemPath> paths) {
    // The index and the group have to be stored before Info() is called, as it looks the page info
    // up through both.
    _index = index;
    _group = group;
    _items = std::move(paths);
    const PageInfo& info = Info();
    title.SetText(info.title);

    const bool adPage = info.UnlockWithAd();
    if (unlockButton) {
        // The two unlock buttons exclude each other: a page with a price shows this one, an ad
        // page the rewarded one. An ad page in multiple-rewarded mode shows neither, because there
        // the elements carry their own ad buttons.
        unlockButton->GetSceneObject().SetActive(!adPage && !info.disableUnlockButton);
        // Clearing first keeps a page that is initialized again from running UnlockAction twice
        // for one click.
        unlockButton->onClick.Clear();
        unlockButton->onClick += Bind(this, &MarketPage::UnlockAction);
    }
    unlockRewardedButton.Configure(group.MenuManager());
    if (const Ref<Korvel::UI::Button>& rewarded = unlockRewardedButton.Button()) {
        const bool shown = adPage && !info.unlockMultipleRewardedMode && !info.disableUnlockButton;
        rewarded->GetSceneObject().SetActive(shown);
        rewarded->onClick.Clear();
        if (shown) rewarded->onClick += Bind(this, &MarketPage::UnlockAction);
    }
    // This may be null when the page has no such button, so UpdateButtonState tests it.
    _activeButton = adPage ? unlockRewardedButton.Button() : unlockButton;

    AGameContext& context = Context();
    _lockedIndexes.clear();
    // Without a type index all elements share one template and can be created in one go. Otherwise
    // they are added one by one, since each item's own value names its template, and the old ones
    // are dropped first.
    if (itemValue_uiType < 0) {
        items.SetCount(static_cast<int>(_items.size()));
        for (int i = 0; i < std::ssize(_items); ++i) PrepareElement(i, *items[i], context);
    } else {
        items.SetCount(0);
        for (int i = 0; i < std::ssize(_items); ++i) {
            const int template_ = _items[i].GetItem().GetIntValueSafe(itemValue_uiType);
            PrepareElement(i, *items.AddElement(template_), context);
        }
    }
    // With fillWithDummiesUntil at 9, 7 items get 2 dummies; 12 items would give -3, which is
    // raised to 0.
    const int dummies = fillWithDummiesUntil - static_cast<int>(_items.size());
    if (dummyItems.IsValid()) dummyItems.SetCount(std::max(0, dummies));
    // This has to follow the loops above: RefreshState fills the locked set there, and the button
    // is enabled by whether that set is empty.
    UpdateButtonState();
}

void MarketPage::PrepareElement(int index, Korvel::UI::UIItem& element, AGameContext& context) {
    const ItemPath& path = _items.at(index);
    if (const Ref<Korvel::UI::Image> image = element.TryGetImage(0)) image->sprite = path.GetItem().sprite;
    // The tag is set before SetHighlight, which finds its element by tag. Initialize prepares the
    // elements in index order, so those before this one hold smaller tags and the first match is
    // this one.
    element.tag = index;
    SetHighlight(index, false);
    if (!element.buttons.empty()) element.buttons[0].OnClick.SubscribeOnce(Bind(this, &MarketPage::EquipButtonClicked));
    const PageInfo& info = Info();
    // The element's ad button is wired just for multiple-rewarded mode, and starts from the ads
    // already counted for the item so that earlier progress shows.
    if (info.UnlockWithAd() && !info.disableUnlockButton && info.unlockMultipleRewardedMode) {
        if (const Ref<RewardedButtonAdapter> adapter = AdAdapterOf(element)) {
            const int count = ItemAdCountTracker::GetTracker(context).GetAdCount(*path.set, path.id);
            adapter->Configure(_group->MenuManager(), count, info.partialUnlockAdCost);
            adapter->GetSceneObject().SetActive(true);
            element.buttons[1].OnClick.SubscribeOnce(Bind(this, &MarketPage::UnlockWithAdsButtonClicked));
        }
    }
    RefreshState(element, context);
}

// Derives the element's state from the stored progress and keeps the locked set in step with it,
// so it can be called again after any purchase or equip. The element's tag must be set already.
void MarketPage::RefreshState(Korvel::UI::UIItem& element, AGameContext& context) {
    const ItemPath& path = GetItemPath(element.tag);
    if (path.Stackable()) {
        // Counted items never run out, so they stay on offer.
        _lockedIndexes.insert(element.tag);
        return element.SetState(c_itemStateOwned + StateOffset());
    }
    const PageInfo& info = Info();
    const ItemSetData& owned = context.GameProgressValue().GetItemSet(*path.set);
    bool unlocked = owned.HasItem(path.id);
    // Enough counted ads unlock an item even if the set doesn't list it as owned: with a cost of
    // 3, a count of 3 will do. The test for a positive cost matters, because at 0 a count of 0
    // would pass and unlock every item of an ad page.
    if (!unlocked && info.UnlockWithAd() && info.partialUnlockAdCost > 0) {
        unlocked = ItemAdCountTracker::GetTracker(context).GetAdCount(*path.set, path.id) >= info.partialUnlockAdCost;
    }
    int state = c_itemStateLocked;
    if (unlocked) {
        _lockedIndexes.erase(element.tag);
        state = c_itemStateOwned;
        if (owned.EquippedItem() == path.id) {
            state = c_itemStateEquipped;
            const Ref<Korvel::UI::UIItem> previous = _group->LastEquippedItem;
            // The group shows one element as equipped, so the former one falls back to owned. It
            // may sit on another page, hence that page's offset: 1 on a normal page, 4 in
            // multiple-rewarded mode.
            if (previous && previous.Get() != &element) {
                const Ref<MarketPage> previousPage = _group->LastEquippedItemPage;
                previous->SetState(c_itemStateOwned + (previousPage ? previousPage->StateOffset() : 0));
            }
            _group->LastEquippedItem = element;
            _group->LastEquippedItemPage = this;
        }
    } else {
        _lockedIndexes.insert(element.tag);
    }
    element.SetState(state + StateOffset());
}

// Counted items are left out, so buying them doesn't raise the page's price.
int MarketPage::UnlockRandomCount() const {
    AGameProgress& progress = Context().GameProgressValue();
    int count = 0;
    for (const ItemPath& path : _items) {
        if (!path.Stackable() && progress.GetItemSet(*path.set).HasItem(path.id)) ++count;
    }
    return count;
}

// Tells whether the price can be met, not whether anything is left to unlock; UpdateButtonState
// checks the locked set as well.
bool MarketPage::CanUnlock() const {
    if (Info().UnlockWithAd()) return true;
    return _group->PaymentModule().GetCurrent(Context()) >= Info().GetCost(UnlockRandomCount());
}

void MarketPage::UpdateButtonState() {
    const int price = Info().GetCost(UnlockRandomCount());
    if (_activeButton) _activeButton->interactable = !_lockedIndexes.empty() && CanUnlock();
    if (unlockButtonText && !Info().UnlockWithAd()) unlockButtonText->SetText(std::to_string(price));
}

// The reference points into the page's own list and lasts until Initialize replaces that list, so
// code that runs later needs a copy.
const ItemPath& MarketPage::GetItemPath(int tag) const {
    if (tag < 0 || tag >= std::ssize(_items)) throw std::out_of_range("The market page shows no item with that tag.");
    return _items[tag];
}

// Searches by tag instead of using the tag as a position, and gives null when no element carries
// it.
Korvel::UI::UIItem* MarketPage::ElementAt(int tag) const {
    for (int i = 0; i < items.Count(); ++i) {
        if (items[i]->tag == tag) return items[i].Get();
    }
    return nullptr;
}

void MarketPage::SetHighlight(int tag, bool lit) const {
    if (Korvel::UI::UIItem* element = ElementAt(tag)) {
        if (const Ref<Korvel::UI::Image> highlight = element->TryGetImage(1))
            highlight->GetSceneObject().SetActive(lit);
    }
}

void MarketPage::FireItemEvent(const std::string& eventName, const ItemPath& path) const {
    _group->FireEvent(eventName, {{"item_name", path.GetItem().name}, {"item_type", path.set->tag}});
}

void MarketPage::EquipButtonClicked(Korvel::UI::UIItem& element, int /*index*/) {
    const int state = element.CurrentState();
    // States 1 and 2 are owned and equipped, and 4 is owned with the offset of 3 for
    // multiple-rewarded mode. Locked elements, 0 and 3, ignore the click.
    if (state != 1 && state != 2 && state != 4) return;
    const ItemPath& path = GetItemPath(element.tag);
    // Counted items are shown as owned and so pass the state test, but they can't be equipped.
    if (path.Stackable()) return;
    _group->Menu().EquipItem(*path.set, path.id);
    // Must follow EquipItem, since RefreshState reads the equipped item from the progress and then
    // demotes the element shown before.
    RefreshState(element, Context());
    FireItemEvent(_group->event_itemEquipped, path);
}

void MarketPage::UnlockAction() {
    if (!Info().UnlockWithAd()) {
        // The balance is tested again at the click, as it may have changed since the button was
        // last updated.
        if (CanUnlock()) UnlockRandomDirect();
        return;
    }
    CategorizedMarketMenu& menu = _group->Menu();
    // The menu stays locked while the ad runs, so that no second purchase or ad can start from it.
    menu.SetInteractable(false);
    unlockRewardedButton.SetState(RewardedButton::ButtonState::Loading);
    Context().ClaimReward(rwPrefix + "started", Bind(this, [this](AGameContext::ClaimResult result) {
                              unlockRewardedButton.SetState(RewardedButton::ButtonState::Normal);
                              if (result == AGameContext::ClaimResult::Claimed) {
                                  // The random unlock keeps the menu locked until its animation ends.
                                  UnlockRandomDirect();
                                  _group->FireEvent(rwPrefix + "completed");
                                  _group->FireEvent(_group->event_rewarded + "_" + Info().title,
                                                    {{"item_name", "random"}, {"videos_watched", "0"}});
                                  return;
                              }
                              // Any result but a claim unlocks nothing and hands the menu back; a
                              // cancel also reports the ad as skipped.
                              if (result == AGameContext::ClaimResult::Canceled)
                                  _group->FireEvent(rwPrefix + "skipped");
                              _group->Menu().SetInteractable(true);
                          }));
}

void MarketPage::UnlockWithAdsButtonClicked(Korvel::UI::UIItem& element, int /*index*/) {
    // Copied, not referenced, because the callback below uses it after this method has returned,
    // when the page's list may be gone.
    const ItemPath path = GetItemPath(element.tag);
    const int target = Info().partialUnlockAdCost;
    const int count = ItemAdCountTracker::GetTracker(Context()).GetAdCount(*path.set, path.id);
    if (count >= target) return;
    const Ref<RewardedButtonAdapter> adapter = AdAdapterOf(element);
    CategorizedMarketMenu& menu = _group->Menu();
    menu.SetInteractable(false);
    if (adapter) {
        adapter->Button()->interactable = false;
        adapter->SetState(RewardedButton::ButtonState::Loading);
    }
    // The counted ad is the context's to credit, so that it counts even when the market has gone meanwhile.
    AGameContext& context = Context();
    const Ref<Korvel::UI::UIItem> shown = element;
    const Ref<MarketPage> page = this;
    menu.ClaimReward(
        path.GetItem().name, count, _group->event_rewarded + "_" + Info().title,
        Bind(&context, [&context, page, path, count, target, shown, adapter](AGameContext::ClaimResult result) {
            if (result == AGameContext::ClaimResult::Claimed) {
                ItemAdCountTracker::GetTracker(context).SetAdCount(*path.set, path.id, 1);
            }
            // The count taken at the click plus this ad decides the outcome. With a target of 3, a
            // count of 1 passes 2 and not reached, while a count of 2 passes 3 and reached.
            if (page) page->AdClaimed(result, count + 1 >= target, count + 1, shown, adapter);
        }));
}

void MarketPage::AdClaimed(AGameContext::ClaimResult result, bool reached, int newCount,
                           const Ref<Korvel::UI::UIItem>& element, const Ref<RewardedButtonAdapter>& adapter) {
    if (result == AGameContext::ClaimResult::Claimed) {
        _group->FireEvent(rwPrefix + "completed");
        if (reached) {
            if (element) UnlockDirect(*element);
        } else if (adapter) {
            // Below the target the item stays locked and just the progress on its ad button moves
            // on.
            adapter->GetRewardedButton().SetCurrentRwCount(newCount);
        }
    } else if (result == AGameContext::ClaimResult::Canceled) {
        _group->FireEvent(rwPrefix + "skipped");
    }
    // The button and the menu were disabled before the ad, so they are restored for every result.
    if (adapter) {
        adapter->Button()->interactable = true;
        adapter->SetState(RewardedButton::ButtonState::Normal);
    }
    _group->Menu().SetInteractable(true);
}

void MarketPage::UnlockRandomDirect() {
    if (_lockedIndexes.empty()) return;
    CategorizedMarketMenu& menu = _group->Menu();
    menu.SetInteractable(false);
    // A copy of the set as a vector, which can be indexed at random and keeps the draw stable
    // while the animation runs.
    _tempIndexes.assign(_lockedIndexes.begin(), _lockedIndexes.end());
    struct Run {
        int current = 0;
        int target = 0;
        int lastN = 0;
        int highestN = 0;
    };
    // Shared by both callbacks, which run after this method has returned.
    const auto run = std::make_shared<Run>();
    run->current = _tempIndexes[Random::Range(0, static_cast<int>(_tempIndexes.size()))];
    // The winner is settled before the animation starts; the highlighted stops in between are for
    // show.
    run->target = _randomSelector.Select(*this, _tempIndexes);
    SetHighlight(run->current, true);

    const auto update = [this, run](float progress, const Value&) {
        // The curve is cut to whole steps, so 2.0 and 2.7 are both step 2 and nothing changes
        // between them.
        const int n = Math::ToInt(std::trunc(_group->Menu().unlockIndexChangeTimes.Evaluate(progress)));
        if (n == run->lastN) return;
        SetHighlight(run->current, false);
        if (n > run->lastN) {
            // Just a new highest step draws another item. Over the steps 1, 2, 1, 2 the first two
            // light random items, the fall to 1 moves to the target unlit, and the return to 2
            // lights the target again, which makes it blink.
            if (n > run->highestN) {
                run->current = _tempIndexes[Random::Range(0, static_cast<int>(_tempIndexes.size()))];
                run->highestN = n;
            }
            SetHighlight(run->current, true);
        } else {
            run->current = run->target;
        }
        run->lastN = n;
    };
    const auto finish = [this, run](bool, const Value&) {
        _group->Menu().SetInteractable(true);
        SetHighlight(run->current, false);
        // Unlocks the item the run stands on, which is the target once the curve has fallen a step
        // and set no new high since.
        if (Korvel::UI::UIItem* element = ElementAt(run->current)) UnlockDirect(*element);
    };
    menu.GetActionManager().DoAction(Bind(this, finish), menu.unlockAnimTime, Bind(this, update));
}

void MarketPage::UnlockDirect(Korvel::UI::UIItem& element) {
    const ItemPath path = GetItemPath(element.tag);
    const PageInfo& info = Info();
    CategorizedMarketMenu& menu = _group->Menu();
    // An ad has paid for an ad page's items already.
    const float price = info.UnlockWithAd() ? 0.0f : static_cast<float>(info.GetCost(UnlockRandomCount()));
    const bool bought = menu.BuyItem(*path.set, path.id, info.buyQuantity, true, price, 0);
    // The element and the button are refreshed even when the purchase failed; effects and the
    // event need a success.
    RefreshState(element, Context());
    UpdateButtonState();
    if (!bought) return;
    _group->unlockEffect.SpawnItem({}, element.GetTransform());
    if (menu.totalScore) menu.totalScore->UpdateScores();
    unlockEffect.SpawnItem({}, element.GetTransform());
    unlockSoundEffect.SpawnItem({}, element.GetTransform());
    FireItemEvent(_group->event_itemUnlocked, path);
}

}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
