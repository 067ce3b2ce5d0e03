/*
 * Checks the rules beneath the menus: numbering of endless levels, price limits, payments and the
 * flow from level to level. The first tests ask level sets and catalogue items directly. The
 * payment and flow tests boot a game, and since results and screen changes arrive in later frames,
 * they let time pass with Step, RunFor or Settle before they look.
 */
#include "frame/levels/level_set.h"
#include "frame/payment/base_purchase_module.h"
#include "frame/payment/rewarded_payment_module.h"
#include "frame/payment/score_payment_module.h"
#include "frame/screens/game_hud.h"
#include "frame/screens/game_over_menu.h"
#include "frame/screens/pause_menu.h"
#include "support/game_test.h"

namespace Korvel::HyperCasualSetup {
namespace {

using Core::LevelId;

class EndlessLevels : public Testing::WorldTest {
protected:
    EndlessLevels() : WorldTest(RegisterFrameTypes) {}

    // Registers the level "a" that the entries name, then loads a set that goes on with random
    // levels past its last entry.
    LevelSet& Load(std::string_view levels) {
        Assets().AddText("a", R"({"type": "BaseLevel"})");
        return *LoadText<LevelSet>(
            fmt::format(R"({{"type": "LevelSet", "levels": {}, "randomConfiguration": {{"enabled": true}}}})", levels));
    }
};

TEST_F(EndlessLevels, AnInvalidLastEntryLeavesTheNumbersCountingOn) {
    const LevelSet& set = Load(R"({"0.0": "a", "0.1": "a", "0.2": null})");
    LevelId id = LevelId::FromWorldLevel(0, 1);
    // The null entry keeps its number but can't be played, so 0.1 is followed by 0.3. The linear
    // index counts playable levels only: 0.0 is 0, 0.1 is 1 and 0.3 is 2, and the way back from 2
    // must give 0.3 again.
    ASSERT_TRUE(set.TryIncreaseLevel(id));
    EXPECT_EQ(id, LevelId::New(0, 3, 0));
    int index = -1;
    ASSERT_TRUE(set.TryGetLinearIndex(id, index));
    EXPECT_EQ(index, 2);
    ASSERT_TRUE(set.TryIncreaseLevel(id));
    ASSERT_TRUE(set.TryGetLinearIndex(id, index));
    EXPECT_EQ(index, 3);
    LevelId back;
    ASSERT_TRUE(set.TryGetIDFromLinearIndex(2, back));
    EXPECT_EQ(back, LevelId::New(0, 3, 0));
    // This level isn't in the list, so it has to be drawn from the playable ones.
    EXPECT_TRUE(set[id].IsValid());
}

TEST_F(EndlessLevels, AnEmptyPoolIsAClearError) {
    const LevelSet& set = Load(R"({"0.0": null})");
    try {
        (void)set[LevelId::New(0, 1, 0)];
        ADD_FAILURE() << "An empty pool gave a level.";
    } catch (const InvalidOperation& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("no playable level"));
    }
}

TEST(Prices, StopAtTheLargestIntInsteadOfTurningNegative) {
    CatalogueItem item{.cost = 2'000'000'000, .costIncreaseForLevel = 1e9f};
    EXPECT_EQ(item.GetCost(0), 2'000'000'000);
    // One step of 1,000,000,000 on top of 2,000,000,000 already passes the largest int,
    // 2,147,483,647.
    EXPECT_EQ(item.GetCost(5), std::numeric_limits<int>::max());
    item.geometricCostIncreaseForLevel = 10;
    // Ten to the fortieth is beyond even a float's range of about 3.4e38, so the limit must hold
    // for a price that large as well.
    EXPECT_EQ(item.GetCost(40), std::numeric_limits<int>::max());
}

class Payments : public Testing::GameTest {
protected:
    void SetUp() override { Boot(); }
};

TEST_F(Payments, EachRewardedSpendHearsOfItsOwnClaim) {
    Payment::RewardedPaymentModule rewarded;
    std::vector<std::string> results;
    rewarded.SpendCurrency(Game(), 1, Unbound([&](bool paid) { results.push_back(fmt::format("a {}", paid)); }), "x");
    // Begun while the first claim is still unanswered. Each callback must be called once, in
    // order, and neither may take the other's place.
    rewarded.SpendCurrency(Game(), 1, Unbound([&](bool paid) { results.push_back(fmt::format("b {}", paid)); }), "y");
    RunFor(0.5f);
    EXPECT_EQ(results, (std::vector<std::string>{"a false", "b false"}));
}

TEST_F(Payments, APurchaseWhosePaymentThrowsLeavesNoneInProgress) {
    Payment::BasePurchaseModule purchases;
    Payment::ScorePaymentModule coins;
    Progress().SetTotalScore(10);
    // An amount of 0 is an error of the caller. The throw must also end the purchase, or the next
    // one would find the module still busy.
    EXPECT_THROW(purchases.Purchase(Game(), coins, 0, {}, {}), std::invalid_argument);

    bool paid = false;
    purchases.Purchase(Game(), coins, 4, {}, Unbound([&](bool result) { paid = result; }));
    EXPECT_FALSE(paid);  // Not inside the call.
    Step();
    EXPECT_TRUE(paid);
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 6);
}

class Flows : public Testing::GameTest {};

TEST_F(Flows, ARestartKeepsTheLevelsOwnMenusAndTheLoadingMenuHasItsManager) {
    Boot({.flow = {{"loadingMenu", R"({"BaseMenu": {}})"}}});
    const Ref<UI::GameHud> hud = Spawn<UI::GameHud>(R"({"GameHud": {}})");
    const Ref<UI::PauseMenu> pause = Spawn<UI::PauseMenu>(R"({"PauseMenu": {}})");
    const Ref<UI::GameOverMenu> gameOver = Spawn<UI::GameOverMenu>(R"({"GameOverMenu": {}})");
    // These menus are given for this level alone. LevelRestart isn't handed them again, so the
    // flow has to remember them.
    ASSERT_TRUE(Flow().TryOpenLevel(LevelId::FromWorldLevel(0, 0), hud, gameOver, pause));
    Settle();
    EXPECT_EQ(Flow().CurrentHud(), hud);
    EXPECT_EQ(Flow().loadingMenu.Instance()->GetMenuManager(), Ref(Flow()));

    ASSERT_TRUE(Flow().LevelRestart());
    Settle();
    EXPECT_EQ(Flow().CurrentHud(), hud);
    EXPECT_EQ(Flow().CurrentGameOverMenu(), gameOver);
}

TEST_F(Flows, ALevelThatFailsToLoadLeavesTheFlowFree) {
    Boot({.levels = {"{}", R"({"broken": {"type": "NoSuchComponent"}})"},
          .flow = {{"mainMenu", R"({"MainMenu": {}})"}}});
    // True means only that the opening has begun; the unknown component turns up later, while the
    // level loads.
    EXPECT_TRUE(Flow().TryOpenLevel(LevelId::FromWorldLevel(0, 1)));
    RunFor(1);
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_FALSE(Flow().IsBusy());
    EXPECT_FALSE(Flow().CurrentPlayer());
    EXPECT_TRUE(Flow().TryOpenLevel(LevelId::FromWorldLevel(0, 0)));
    Settle();
    EXPECT_TRUE(Flow().CurrentPlayer());
}

TEST_F(Flows, AnActionThatFailsIsLoggedAndTheFlowGoesOn) {
    Boot({.flow = {{"mainMenu", R"({"MainMenu": {}})"}}});
    Flow().MainMenuToMarket(Flow().TopMenu());  // This game has no market.
    RunFor(0.5f);
    // Exactly one error is logged, and it names the action that failed.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("(open , Market)")));
    EXPECT_FALSE(Flow().IsBusy());
    // The stack is empty now, and the next script begins by emptying it.
    EXPECT_TRUE(Flow().TryOpenLevel(LevelId::FromWorldLevel(0, 0)));
    Settle();
    EXPECT_TRUE(Flow().CurrentPlayer());
}

TEST_F(Flows, TheNextLevelActionsAreHeardBeforeTheLevelGoes) {
    Boot({.levels = {"{}", "{}"}});
    std::vector<std::string> heard;
    // The action is tied to the player of the level that is about to end, so it must run before
    // the next level replaces that player.
    UI::GameOverMenu::AddNextLevelAction(Player(), Unbound([&](UI::GameOverMenu&) { heard.push_back("next"); }));
    FinishLevel(true);
    const Ref<UI::GameOverMenu> menu = Top<UI::GameOverMenu>();
    ASSERT_TRUE(menu);
    menu->NextLevelAction();
    Settle();
    EXPECT_EQ(heard, std::vector<std::string>{"next"});
    EXPECT_EQ(Player().level->Name(), "level1");
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup
