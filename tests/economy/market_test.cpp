/*
 * Runs the market from its page settings to bought, equipped and ad-unlocked items, after a check
 * of the price formula on its own. Open builds one category of pages over a fixed group of skins
 * and hats and pushes the menu, so remote values must be set before it. The tests then press the
 * page's unlock buttons or tap an item's own buttons, answer pending ads through Claims, and read
 * the result from progress, item states and reported events. Where a test changes progress behind
 * the menu's back, it calls Prepare to bring the pages up to date.
 */
#include "economy/market/categorized_market_menu.h"
#include "economy/market/item_ad_count_tracker.h"
#include "economy/market/market_page.h"
#include "economy/market/market_page_group.h"
#include "economy_game.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "frame/items/item_group_data.h"

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {
namespace {

using Testing::TestRemote;

TEST(UnlockCost, GrowsWithTheItemsOwnedUpToItsMaximum) {
    struct Case {
        UnlockCost cost;
        int level;
        int price;
    };
    // The expected prices fit (cost + level * increase) * factor^level, with the fields in the
    // order cost, factor, increase, maximum. For the second case that is (100 + 2 * 50) * 1.5^2 =
    // 450, which the third case cuts to 300. A factor of 0 counts as none, so the first case gives
    // 200 and not 0, and a maximum left out sets no limit.
    const std::vector<Case> cases{{{100, 0, 50}, 2, 200},
                                  {{100, 1.5f, 50}, 2, 450},
                                  {{100, 1.5f, 50, 300}, 2, 300},
                                  {{10, 1.5f, 0}, 1, 15},
                                  {{0, 0, 0}, 3, 0}};
    for (const Case& each : cases) EXPECT_EQ(each.cost.GetCost(each.level), each.price) << each.level;
}

class Market : public Testing::EconomyTest {
protected:
    /// A market of one category whose pages are given by `pageInfos`, over the rule sets: 0 the skins Red (cost
    /// 3), Blue (cost 1) and Green (cost 1), 1 nothing, 2 the hats Cap and Hood.
    void Open(const std::string& pageInfos) {
        BootEconomy();
        // Set before the menu is spawned, since page costs and quantities can come from remote
        // values.
        Game().SetRemoteConfig(remote);
        Assets().AddText("test/skins", R"({"type": "ItemSet", "tag": "skin", "items": [
            {"name": "Red", "cost": 3}, {"name": "Blue", "cost": 1}, {"name": "Green", "cost": 1}]})");
        Assets().AddText("test/hats",
                         R"({"type": "ItemSet", "tag": "hat", "items": [{"name": "Cap"}, {"name": "Hood"}]})");
        // The second rule set asks for skins with value 9 under label 0. The skins carry no
        // labels, so it matches nothing and serves as the empty set.
        Assets().AddText("test/group", R"({"type": "ItemGroupData", "sets": [{"rules": [{"set": "test/skins"}]},
            {"rules": [{"set": "test/skins", "label": 0, "value": 9}]}, {"rules": [{"set": "test/hats"}]}]})");
        skins = Assets().Load<ItemSet>("test/skins");
        hats = Assets().Load<ItemSet>("test/hats");
        // The highlight lasts 1 s, so the tests wait 1.1 s for its end. An item has two buttons,
        // and their order matters to the tests: 0 equips, 1 plays an ad. The braces are doubled
        // for fmt::format, and pageInfos goes in as a raw JSON array.
        menu = Spawn<CategorizedMarketMenu>(fmt::format(R"({{
            "CategorizedMarketMenu": {{"itemGroup": "test/group", "unlockAnimTime": 1,
                "unlockIndexChangeTimes": {{"keys": [{{"time": 0, "value": 0}}, {{"time": 0.5, "value": 3}},
                                                     {{"time": 1, "value": 2}}]}},
                "categoryManager": {{"toggleCollection": {{"itemRes": "#Tab"}}, "toggleGroup": "#Tabs",
                                     "pages": ["#Category"]}}}},
            "children": {{
                "Tabs": {{"children": {{"Tab": {{"active": false, "UIItem": {{"extraReferences": ["#Switch"]}},
                                                 "children": {{"Switch": {{"Toggle": {{}}}}}}}}}}}},
                "Category": {{"MarketPageGroup": {{"pageCollection": "#Pages", "pageInfos": {}}},
                    "children": {{"Pages": {{"UIPageCollection": {{"pageResources": ["#Page"]}}, "children": {{
                        "Page": {{"RectTransform": {{}}, "MarketPage": {{"items": {{"itemRes": "#Item"}}, "unlockButton": "#Unlock",
                                                 "unlockButtonText": "#Price", "title": "#Title",
                                                 "unlockRewardedButton": {{"button": "#Rewarded"}}}},
                            "children": {{
                                "Title": {{"Text": {{}}}}, "Unlock": {{"Button": {{}}}}, "Price": {{"Text": {{}}}},
                                "Rewarded": {{"Button": {{}}}},
                                "Item": {{"active": false, "UIItem": {{"images": ["#Icon", "#Glow"],
                                                                     "buttons": ["#Equip", "#Ad"]}},
                                    "children": {{"Icon": {{"Image": {{}}}}, "Glow": {{"Image": {{}}}},
                                                 "Equip": {{"Button": {{}}}},
                                                 "Ad": {{"Button": {{}}, "RewardedButtonAdapter": {{"_button": {{
                                                     "button": "#Ad", "rwCountText": "#Count"}}}},
                                                        "children": {{"Count": {{"Text": {{}}}}}}}}}}}}}}}}}}}}}}}}}}}})",
                                                        pageInfos));
        // The menu is made known to the flow before it is pushed, and settling lets the opening
        // finish before a test touches a page.
        Flow().EnsureRegistration(menu);
        Flow().PushMenu(menu);
        Settle();
    }

    // Open sets up a single category, so index 0 is the one there is.
    MarketPageGroup& Category() const { return menu->categoryManager[0]; }
    int PageCount() const { return Category().pageCollection->PageCount(); }
    // The index counts the pages that were made, not the entries of pageInfos, as entries without
    // items get no page.
    MarketPage& Page(int index) const { return *Category().pageCollection->GetPage<MarketPage>(index); }
    Korvel::UI::UIItem& Element(int page, int index) const { return *Page(page).items[index]; }
    // Calls the item's handler directly and so skips the button's own checks, such as whether it
    // is interactable.
    void Tap(Korvel::UI::UIItem& element, int button) { element.buttons[button].OnClick(element, button); }
    bool Owns(const Ref<ItemSet>& set, int id) const { return Progress().GetItemSet(*set).HasItem(id); }
    int Equipped(const Ref<ItemSet>& set) const { return Progress().GetItemSet(*set).EquippedItem(); }
    // The adapter sits on the object of button 1, and the text has the form watched/needed.
    std::string AdCount(int page, int index) const {
        return Element(page, index)
            .buttons[1]
            .button->GetComponent<RewardedButtonAdapter>()
            ->GetRewardedButton()
            .Text()
            ->GetText();
    }

    std::shared_ptr<TestRemote> remoteHolder = std::make_shared<TestRemote>();
    // Built from remoteHolder, which owns the object. Members are initialised in the order they
    // are declared, so this one must stay below it.
    Ref<TestRemote> remote = remoteHolder.get();
    Ref<ItemSet> skins;
    Ref<ItemSet> hats;
    Ref<CategorizedMarketMenu> menu;
};

TEST_F(Market, PagesComeFromRuleSetsThatHaveItemsAndReportWhatIsSeen) {
    Open(R"([{"title": "Skins", "itemGroupSetIndex": 0, "unlockCost": {"cost": 10}},
             {"title": "Nothing", "itemGroupSetIndex": 1, "unlockCost": {"cost": 10}},
             {"title": "Fancy Hats", "itemGroupSetIndex": 2, "unlockCost": {"cost": 10}},
             {"title": "Beyond", "itemGroupSetIndex": 7}])");
    // Four entries give two pages: rule set 1 has no items, and index 7 lies beyond the group's
    // three sets. Both are left out without an error.
    ASSERT_EQ(PageCount(), 2);
    EXPECT_EQ(Page(0).title.GetText(), "Skins");
    EXPECT_EQ(Page(1).title.GetText(), "Fancy Hats");
    EXPECT_EQ(Page(1).items.Count(), 2);
    EXPECT_FALSE(menu->categoryManager.toggleGroup->IsActiveSelf());  // A single category needs no tabs.
    // Moving to the second page is what reports it as seen; the event carries the page title in
    // lower case.
    Category().pageCollection->SetCurrentPage(1);
    Step(2);
    EXPECT_THAT(Claims().events, testing::Contains("store_opened"));
    EXPECT_THAT(Claims().events, testing::Contains("store_tap_fancy hats"));
}

TEST_F(Market, AMoneyUnlockRunsTheHighlightThenBuysTheCheapestLockedItem) {
    Open(R"([{"title": "Skins", "unlockCost": {"cost": 100, "costIncreaseForLevel": 50}}])");
    EXPECT_EQ(Page(0).unlockButtonText->GetText(), "100");
    // Nothing has been earned yet, so the price of 100 can't be paid and the button is off.
    EXPECT_FALSE(Page(0).unlockButton->interactable);
    Progress().SetTotalScore(240);
    menu->Prepare();
    ASSERT_TRUE(Page(0).unlockButton->interactable);
    // A page with a price in coins hides its ad button.
    EXPECT_FALSE(Page(0).unlockRewardedButton.Button()->GetSceneObject().IsActiveSelf());

    Page(0).unlockButton->onClick();
    // The menu is locked while the highlight runs, so no second purchase can start. It is still
    // locked at 0.5 s and free again at 1.1 s.
    EXPECT_FALSE(menu->Interactable());
    RunFor(0.5f);
    EXPECT_FALSE(menu->Interactable());
    RunFor(0.6f);
    EXPECT_TRUE(menu->Interactable());
    // 240 less the price of 100; the coins are gone once the highlight has ended.
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 140);
    EXPECT_FALSE(Owns(skins, 0));  // Red costs most, so the highlight stops on one of the others.
    // Blue and Green both cost 1, so either may be picked, and the checks below follow whichever
    // it was.
    const int first = Owns(skins, 1) ? 1 : 2;
    EXPECT_TRUE(Owns(skins, first));
    EXPECT_EQ(Equipped(skins), first);
    EXPECT_EQ(Element(0, first).CurrentState(), MarketPage::c_itemStateEquipped);
    EXPECT_THAT(Claims().events, testing::Contains(fmt::format("item_unlocked item_name={} item_type=skin",
                                                               first == 1 ? "Blue" : "Green")));
    // One skin is owned now, so the price is 100 + 1 * 50 = 150. The 140 coins left fall short of
    // it, which turns the button off.
    EXPECT_EQ(Page(0).unlockButtonText->GetText(), "150");
    EXPECT_FALSE(Page(0).unlockButton->interactable);
}

TEST_F(Market, AnUnlockThatCanNoLongerBePaidChangesNothing) {
    Open(R"([{"title": "Skins", "unlockCost": {"cost": 100}}])");
    Progress().SetTotalScore(100);
    menu->Prepare();
    Page(0).unlockButton->onClick();
    // The coins drop below the price of 100 while the highlight runs. Payment is decided at its
    // end and not at the click, so the purchase falls through, but the menu must be unlocked all
    // the same.
    Progress().SetTotalScore(20);
    RunFor(1.1f);
    EXPECT_TRUE(menu->Interactable());
    EXPECT_EQ(Progress().GetItemSet(*skins).EquippedItem(), ItemSetData::NoItem);
    EXPECT_THAT(Claims().events, testing::Not(testing::Contains(testing::StartsWith("item_unlocked"))));
}

TEST_F(Market, AnAdPageUnlocksForAClaimedAdAndChargesNoCoins) {
    // A base cost of 0 makes this an ad page, even with an increase of 40 per level.
    Open(R"([{"title": "Hats", "itemGroupSetIndex": 2, "unlockCost": {"cost": 0, "costIncreaseForLevel": 40}}])");
    // Enough coins to show up any charge; the total must still be 500 at the end.
    Progress().SetTotalScore(500);
    EXPECT_FALSE(Page(0).unlockButton->GetSceneObject().IsActiveSelf());
    const Ref<Button> rewarded = Page(0).unlockRewardedButton.Button();
    ASSERT_TRUE(rewarded->GetSceneObject().IsActiveSelf());

    rewarded->onClick();
    EXPECT_FALSE(menu->Interactable());
    // A cancelled ad unlocks the menu at once and reports the skip, and the button can be pressed
    // again.
    Claims().Answer(ClaimResult::Canceled);
    EXPECT_TRUE(menu->Interactable());
    EXPECT_THAT(Claims().events, testing::Contains("market_skipped"));

    rewarded->onClick();
    Claims().Answer(ClaimResult::Claimed);
    EXPECT_FALSE(menu->Interactable());  // Locked until the highlight has run.
    RunFor(1.1f);
    EXPECT_TRUE(menu->Interactable());
    EXPECT_TRUE(Owns(hats, 0) || Owns(hats, 1));
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 500);
    // Both presses asked for an ad under the same name, the cancelled one included.
    EXPECT_EQ(Claims().claims, (std::vector<std::string>{"market_started", "market_started"}));
    // The item is picked by the highlight, so the event names it random and not by its own name.
    EXPECT_THAT(Claims().events, testing::Contains("rw_skin_unlocked_market_Hats item_name=random videos_watched=0"));
}

TEST_F(Market, InMultipleRewardedModeEachItemCountsItsOwnAds) {
    Open(R"([{"title": "Hats", "itemGroupSetIndex": 2, "unlockMultipleRewardedMode": true, "partialUnlockAdCost": 3,
              "unlockCost": {"cost": 0}}])");
    // In this mode the page's shared ad button is hidden, and each item is unlocked through its
    // own button 1.
    EXPECT_FALSE(Page(0).unlockRewardedButton.Button()->GetSceneObject().IsActiveSelf());
    Korvel::UI::UIItem& hood = Element(0, 1);
    // Item states in this mode are the plain ones shifted by 3, so locked, owned and equipped each
    // have a second form with the ad count.
    EXPECT_EQ(hood.CurrentState(), MarketPage::c_itemStateLocked + 3);
    EXPECT_EQ(AdCount(0, 1), "0/3");

    Tap(hood, 1);
    // A failed ad must not count; the text stays at 0/3.
    Claims().Answer(ClaimResult::Failed);
    EXPECT_EQ(AdCount(0, 1), "0/3");
    // Two claimed ads bring the count to 2/3, and the third one below unlocks the item.
    for (const char* shown : {"1/3", "2/3"}) {
        Tap(hood, 1);
        Claims().Answer(ClaimResult::Claimed);
        EXPECT_EQ(AdCount(0, 1), shown);
    }
    Tap(hood, 1);
    // Checked before the answer: the event goes out with the tap, so it tells of the 2 ads watched
    // so far and not of the third.
    EXPECT_THAT(Claims().events, testing::Contains("rw_skin_unlocked_market_Hats item_name=Hood videos_watched=2"));
    Claims().Answer(ClaimResult::Claimed);
    EXPECT_TRUE(Owns(hats, 1));
    // The ad that completes the count also equips the item.
    EXPECT_EQ(Equipped(hats), 1);
    EXPECT_EQ(hood.CurrentState(), MarketPage::c_itemStateEquipped + 3);
    Tap(hood, 1);
    // The ad button of an owned item does nothing, so no ad is spent on it.
    EXPECT_FALSE(Claims().HasPendingClaim());

    // Counted ads alone unlock the Cap; as it isn't equipped it shows owned.
    ItemAdCountTracker::GetTracker(Game()).SetAdCount(*hats, 0, 3);
    menu->Prepare();
    EXPECT_EQ(Element(0, 0).CurrentState(), MarketPage::c_itemStateOwned + 3);
}

TEST_F(Market, AnAdClaimedAfterTheMarketHasGoneStillCounts) {
    Open(R"([{"title": "Hats", "itemGroupSetIndex": 2, "unlockMultipleRewardedMode": true, "partialUnlockAdCost": 3,
              "unlockCost": {"cost": 0}}])");
    Tap(Element(0, 0), 1);
    // The menu goes while the ad is still pending. The answer must then reach the tracker without
    // touching the destroyed page, so that the watched ad is not lost.
    DestroyImmediately(&menu->GetSceneObject());
    Claims().Answer(ClaimResult::Claimed);
    EXPECT_EQ(ItemAdCountTracker::GetTracker(Game()).GetAdCount(*hats, 0), 1);
}

TEST_F(Market, WithoutAnAdCountNoItemUnlocksByAds) {
    Open(
        R"([{"title": "Hats", "itemGroupSetIndex": 2, "unlockMultipleRewardedMode": true, "unlockCost": {"cost": 0}}])");
    // partialUnlockAdCost is left out here. A bare comparison of ads watched with ads needed could
    // take 0 of 0 as done and give the item away, so a missing count has to keep it locked.
    EXPECT_EQ(Element(0, 0).CurrentState(), MarketPage::c_itemStateLocked + 3);
}

TEST_F(Market, TappingAnOwnedItemEquipsItAndMovesTheMark) {
    Open(R"([{"title": "Skins", "unlockCost": {"cost": 10}}])");
    // Red and Blue are put straight into progress, so Prepare has to run before the items show it.
    Progress().GetItemSet(*skins).AddItem(0);
    Progress().GetItemSet(*skins).AddItem(1);
    Progress().GetItemSet(*skins).SetEquippedItem(0);
    menu->Prepare();
    ASSERT_EQ(Element(0, 0).CurrentState(), MarketPage::c_itemStateEquipped);

    // Green isn't owned, so the tap leaves Red equipped and does not buy anything.
    Tap(Element(0, 2), 0);
    EXPECT_EQ(Equipped(skins), 0);
    Tap(Element(0, 1), 0);
    EXPECT_EQ(Equipped(skins), 1);
    EXPECT_EQ(Element(0, 1).CurrentState(), MarketPage::c_itemStateEquipped);
    // Red gives up the mark but stays owned; one item of the set is equipped at a time.
    EXPECT_EQ(Element(0, 0).CurrentState(), MarketPage::c_itemStateOwned);
    EXPECT_THAT(Claims().events, testing::Contains("item_equipped item_name=Blue item_type=skin"));
}

TEST_F(Market, RemoteCostsOverrideTheFirstPagesAndKeepWhatDoesNotParse) {
    // The list is matched to the pages by position: 50 replaces the cost of A, x is no number so B
    // keeps 20, and C has no entry and keeps 30.
    remoteHolder->values["market_unlock_random_costs"] = "50,x";
    remoteHolder->values["hat_quantity"] = "2";
    Open(R"([{"title": "A", "unlockCost": {"cost": 10}}, {"title": "B", "unlockCost": {"cost": 20}},
             {"title": "C", "itemGroupSetIndex": 2, "unlockCost": {"cost": 30}, "remote_buyQuantity": "hat_quantity"}])");
    EXPECT_FLOAT_EQ(Category().pageInfos[0].unlockCost.cost, 50);
    EXPECT_FLOAT_EQ(Category().pageInfos[1].unlockCost.cost, 20);
    EXPECT_FLOAT_EQ(Category().pageInfos[2].unlockCost.cost, 30);
    // The quantity is looked up under the name that the page itself gives. Page A names none and
    // keeps the default of 1.
    EXPECT_EQ(Category().pageInfos[2].buyQuantity, 2);
    EXPECT_EQ(Category().pageInfos[0].buyQuantity, 1);
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
