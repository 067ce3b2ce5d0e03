/*
 * Checks how watched ads are counted per item and how a rewarded button shows such a count. The
 * tracker is fetched through the game, and its counts live with the saved progress, apart from
 * item ownership. The button part is reached through an adapter, which passes counts and states on
 * to the button it holds.
 */
#include "economy/market/item_ad_count_tracker.h"
#include "economy/market/rewarded_button.h"
#include "economy_game.h"
#include "engine/ui/text/text.h"
#include "frame/items/item_set.h"

namespace Korvel::HyperCasualSetup::UI::CategorizedMarket {
namespace {

class AdCounts : public Testing::EconomyTest {
protected:
    void SetUp() override {
        Assets().AddText("test/skins",
                         R"({"type": "ItemSet", "items": [{"name": "Red"}, {"name": "Blue", "defaultLevel": 2}]})");
        skins = Assets().Load<ItemSet>("test/skins");
        BootEconomy();
    }

    Ref<ItemSet> skins;
};

TEST_F(AdCounts, CountsAddUpAreSavedAndStayApartFromOwnership) {
    ItemAdCountTracker& tracker = ItemAdCountTracker::GetTracker(Game());
    // Asking again must give the same tracker, not a second one with counts of its own.
    EXPECT_EQ(&ItemAdCountTracker::GetTracker(Game()), &tracker);
    EXPECT_EQ(tracker.GetAdCount(*skins, 0), 0);
    tracker.SetAdCount(*skins, 0, 1);
    // Despite its name SetAdCount adds to the count: two calls with 1 give 2.
    tracker.SetAdCount(*skins, 0, 1);
    EXPECT_EQ(tracker.GetAdCount(*skins, 0), 2);
    EXPECT_FALSE(Progress().GetItemSet(*skins).HasItem(0));

    Restart();
    // The assets are added and the set loaded anew after the restart, so the count of 2 can only
    // be matched to the set through what was saved.
    Assets().AddText("test/skins",
                     R"({"type": "ItemSet", "items": [{"name": "Red"}, {"name": "Blue", "defaultLevel": 2}]})");
    skins = Assets().Load<ItemSet>("test/skins");
    BootEconomy();
    ItemAdCountTracker& reborn = ItemAdCountTracker::GetTracker(Game());
    EXPECT_EQ(reborn.GetAdCount(*skins, 0), 2);
    EXPECT_EQ(reborn.GetAdCount(*skins, 1), 2);  // A default level counts as watched ads.
}

TEST_F(AdCounts, AStackableSetIsRefused) {
    const Ref<ItemSet> gems =
        LoadText<ItemSet>(R"({"type": "ItemSet", "stackable": true, "items": [{"name": "Gem"}]})");
    // Track refuses a set whose items can be owned several times over, by throwing instead of
    // counting.
    EXPECT_THROW(ItemAdCountTracker::GetTracker(Game()).Track(*gems), InvalidOperation);
}

TEST_F(AdCounts, AButtonShowsItsCountAndKeepsNoDownloadingState) {
    const Ref<RewardedButtonAdapter> adapter = Spawn<RewardedButtonAdapter>(R"({
        "RewardedButtonAdapter": {"_button": {"res": "#Normal", "loadingRes": "#Loading", "rwCountText": "#Count"}},
        "children": {"Normal": {}, "Loading": {}, "Count": {"Text": {}}}})");
    RewardedButton& button = adapter->GetRewardedButton();
    adapter->Configure(Game().GetMenuManager());
    // Without counts both numbers stand at 2147483647, the largest 32-bit int.
    EXPECT_EQ(button.Text()->GetText(), "2147483647/2147483647");
    adapter->Configure(Game().GetMenuManager(), 1, 3);
    EXPECT_EQ(button.Text()->GetText(), "1/3");
    // Changes the first number and redraws the text at once; the maximum of 3 stays.
    button.SetCurrentRwCount(2);
    EXPECT_EQ(button.Text()->GetText(), "2/3");

    adapter->SetState(RewardedButton::ButtonState::Downloading);
    // Downloading swaps the visible objects as Loading does, but the reported state stays Normal.
    // Loading, in contrast, is reported as it was set.
    EXPECT_EQ(button.State(), RewardedButton::ButtonState::Normal);
    EXPECT_FALSE(button.res->IsActiveSelf());
    EXPECT_TRUE(button.loadingRes->IsActiveSelf());
    adapter->SetState(RewardedButton::ButtonState::Loading);
    EXPECT_EQ(button.State(), RewardedButton::ButtonState::Loading);
    adapter->SetState(RewardedButton::ButtonState::Normal);
    EXPECT_TRUE(button.res->IsActiveSelf());
    EXPECT_FALSE(button.loadingRes->IsActiveSelf());
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup::UI::CategorizedMarket
