/*
 * Plays whole levels to check a gift bar that fills on the game-over menu and hands out an item
 * once it is full. BootWithGift has to come first, since it adds the assets, boots the game and
 * loads the set that later ownership checks ask about. Win then ends a level and lets the bar
 * move, and PlayNext leaves the game-over menu for the next round. The bar and the pending prize
 * are read from the game's progress, not from the widgets.
 */
#include "economy/gifts/auto_gift_menu.h"
#include "economy/gifts/prize_display_menu.h"
#include "economy_game.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "frame/screens/game_over_menu.h"

namespace Korvel::HyperCasualSetup::UI {
namespace {

class AutoGift : public Testing::EconomyTest {
protected:
    /// Boots a game whose game-over menu carries a gift of `step` percent a level, from the items of `skins`.
    void BootWithGift(int step, const std::string& skins = R"([{"name": "Red"}, {"name": "Blue"}])",
                      float animationTime = 0.5f) {
        Assets().AddText("test/skins", fmt::format(R"({{"type": "ItemSet", "items": {}}})", skins));
        Assets().AddText("test/gifts", R"({"type": "ItemGroupData", "sets": [{"rules": [{"set": "test/skins"}]}]})");
        Assets().AddText("test/prizeMenu", R"({
            "PrizeDisplayMenu": {"claimButton": "#Claim", "backButton": "#Back", "prizeCollection": {"itemRes": "#Row"}},
            "children": {"Claim": {"Button": {}}, "Back": {"Button": {}},
                         "Row": {"active": false, "ListElement": {"title": "#Title"}, "children": {"Title": {"Text": {}}}}}})");
        // The JSON passes through fmt::format, so literal braces are doubled and each single {}
        // takes a value. animationTime is passed twice and fills both the delay and the animation.
        BootEconomy({.levels = {"{}", "{}"},
                     .flow = {{"gameOverMenu", fmt::format(R"({{
            "GameOverMenu": {{"_extensions": ["#Gift"]}},
            "children": {{"Gift": {{
                "AutoGiftMenu": {{"progressStepPercentage": {}, "animationDelay": {}, "animationTime": {},"menuRoot": "#Gift/Bar", "progressUI": "#Gift/Bar",
                                  "itemSelector": "test/gifts", "giftCollectMenuRes": "test/prizeMenu",
                                  "eventClaimMenuOpen": "gift_menu", "reclaimModule": {{"reclaimButton": "#Gift/Reclaim"}}}},
                "children": {{"Bar": {{"Image": {{}}}}, "Reclaim": {{"Button": {{}}}}}}}}}}}})",
                                                           step, animationTime, animationTime)}}});
        set = Assets().Load<ItemSet>("test/skins");
    }

    /// Wins the running level and lets the gift's animations run out.
    void Win() {
        FinishLevel(true);
        // With the default of 0.5 s for both delay and animation the bar needs about 1 s, so 2 s
        // leaves room. A much longer animationTime would need a longer run here.
        RunFor(2);
    }
    void PlayNext() {
        // Needs the game-over menu on top, so an open prize menu has to be claimed or declined
        // first.
        Top<GameOverMenu>()->NextLevelAction();
        Settle();
    }
    Ref<GameOverMenu> GameOver() const { return Flow().CurrentGameOverMenu(); }
    AutoGiftMenu& Gift() const { return *GameOver()->GetExtension<AutoGiftMenu>(0); }
    int Bar() const { return Math::ToInt(Progress().GetFloat(std::string(AutoGiftMenu::ProgressKey))); }
    // Looks at the stored set name alone; the item id plays no part in whether a prize counts as
    // pending.
    bool HasPendingPrize() const { return Progress().HasBytes(std::string(AutoGiftMenu::PrizeDataItemSetNameKey)); }

    Ref<ItemSet> set;
};

TEST_F(AutoGift, AFullBarStartsOverAndOffersThePrizeItKeptUntilThen) {
    BootWithGift(30);
    Win();
    EXPECT_EQ(Bar(), 30);
    ASSERT_TRUE(HasPendingPrize());
    // Noted after the first win, so that the check on the prize menu three levels later proves the
    // item was not drawn again.
    const int prize = Gift().Prize().itemId;
    EXPECT_TRUE(GameOver()->Interactable());
    GameOver()->Prepare();
    // A second Prepare on the same level must leave the bar at 30; stepping again would give 60.
    Gift().Prepare(*GameOver());  // Once per loaded level.
    EXPECT_EQ(Bar(), 30);

    // Two more wins take the bar from 30 to 90, one step short of full.
    for (int level = 0; level < 2; ++level) {
        PlayNext();
        Win();
    }
    EXPECT_EQ(Bar(), 90);
    PlayNext();
    Win();
    EXPECT_EQ(Bar(), 0);  // 120 shows as 100 and stores 0.
    EXPECT_FALSE(HasPendingPrize());
    const Ref<PrizeDisplayMenu> prizeMenu = Top<PrizeDisplayMenu>();
    ASSERT_TRUE(prizeMenu);
    EXPECT_EQ(prizeMenu->Prizes().at(0).itemId, prize);
    EXPECT_FALSE(GameOver()->Interactable());
    EXPECT_THAT(Claims().events, testing::Contains("gift_menu"));

    prizeMenu->claimButton->onClick();
    Settle();
    // Claiming both adds the item and equips it, then uncovers the same game-over menu and lets it
    // take input again.
    EXPECT_TRUE(Progress().GetItemSet(*set).HasItem(prize));
    EXPECT_EQ(Progress().GetItemSet(*set).EquippedItem(), prize);
    EXPECT_EQ(Top<GameOverMenu>(), GameOver());
    EXPECT_TRUE(GameOver()->Interactable());
    EXPECT_FALSE(Gift().reclaimModule.reclaimButton->GetSceneObject().IsActiveSelf());
}

TEST_F(AutoGift, ADeclinedPrizeCanBeReclaimedWhileTheMenuIsUp) {
    // A step of 100 fills the bar with the first win, so the prize menu opens at once.
    BootWithGift(100);
    Win();
    ASSERT_TRUE(Top<PrizeDisplayMenu>());
    Top<PrizeDisplayMenu>()->backButton->onClick();
    Settle();
    const Ref<Button> reclaim = Gift().reclaimModule.reclaimButton;
    ASSERT_TRUE(reclaim->GetSceneObject().IsActiveSelf());
    // Declining gives nothing away: the prize is neither worn nor lost, and the reclaim button
    // opens the menu again.
    EXPECT_EQ(Progress().GetItemSet(*set).EquippedItem(), ItemSetData::NoItem);

    reclaim->onClick();
    Settle();
    ASSERT_TRUE(Top<PrizeDisplayMenu>());
    Top<PrizeDisplayMenu>()->claimButton->onClick();
    Settle();
    EXPECT_NE(Progress().GetItemSet(*set).EquippedItem(), ItemSetData::NoItem);
    EXPECT_FALSE(reclaim->GetSceneObject().IsActiveSelf());
}

TEST_F(AutoGift, NoAvailableItemGivesNoGift) {
    // The empty item list leaves nothing to draw, so the bar's root is hidden and the menu is not
    // held up, yet the step is still counted.
    BootWithGift(50, "[]");
    Win();
    EXPECT_FALSE(Gift().menuRoot->IsActiveSelf());
    EXPECT_TRUE(GameOver()->Interactable());
    EXPECT_EQ(Bar(), 50);  // Stepped, though not saved on its own.
}

TEST_F(AutoGift, APendingPrizeWhoseSetLeftTheGroupIsDropped) {
    BootWithGift(10);
    // Plants a set name that the group does not contain. The win clears the entry and shows no
    // gift, even though Red and Blue are still there to be drawn.
    Progress().SetString(std::string(AutoGiftMenu::PrizeDataItemSetNameKey), "gone");
    Win();
    EXPECT_FALSE(HasPendingPrize());
    EXPECT_FALSE(Gift().menuRoot->IsActiveSelf());
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup::UI
