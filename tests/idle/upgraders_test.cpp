/*
 * Checks three ways of paying for a unit's next rank: standing on a stand that drains the wallet
 * bit by bit, standing on one that takes the whole price after a wait, and tapping a button that
 * charges the level's main wallet. Each fixture registers a unit template that carries its
 * upgrader, and the tests boot a level with that unit. Wallets for the stands start off to the
 * side and are moved on and off by position. The results are read from the wallet's gems, the
 * spawner's rank, the price rows and the saved progress.
 */
#include "engine/core/time.h"
#include "frame/wallet/ui_money_extension.h"
#include "idle/upgraders/on_click_upgrader.h"
#include "idle/upgraders/on_stand_continuous_unit_upgrader.h"
#include "idle/upgraders/on_stand_unit_upgrader.h"
#include "unit_test.h"

namespace Korvel::IdleGame::Testing {
namespace {

using ::testing::ElementsAre;

class ContinuousStands : public UnitTest {
protected:
    // The base call registers the components and the gem set that the template below relies on, so
    // it is needed in every override. Rank 1 costs 100 here, enough for a payment to spread over
    // several ticks.
    void AddAssets() override {
        UnitTest::AddAssets();
        Assets().AddText("test/drained",
                         UnitTemplate("Stop", Stand("Stand", R"("OnStandContinuousUnitUpgrader": {"contextOwner": "#",
                                                         "panel": {"itemRes": "#Row"}})"),
                                      100));
    }
    // The subscription belongs to the stand of the current world, so this has to run again after
    // `RestartGame`. The `upgrades` list belongs to the fixture and keeps its entries across the
    // restart.
    void BootStand() {
        BootLevel({Unit("unit", "test/drained", R"(, "defaultRank": 0)")});
        stand = Spawner().Instance()->GetComponentInChildren<OnStandContinuousUnitUpgrader>();
        stand->onUpgrade += Unbound(
            [this](OnStandContinuousUnitUpgrader&, WalletComponent& wallet) { upgrades.push_back(wallet.Name()); });
    }
    int SavedPaid() const { return Progress().GetCustomQuantityData(Spawner().UniqueId() + "_oscuu")[0]; }
    /// The different amounts that the wallet holds over `seconds`.
    std::vector<int> Amounts(WalletComponent& wallet, float seconds) {
        // The list starts with the present amount, so `back()` is valid from the first step on.
        // Changes within one step show up as one.
        std::vector<int> amounts{wallet.GetAmount(0)};
        const float end = Time::Now() + seconds;
        while (Time::Now() < end) {
            Step();
            if (wallet.GetAmount(0) != amounts.back()) amounts.push_back(wallet.GetAmount(0));
        }
        return amounts;
    }

    Ref<OnStandContinuousUnitUpgrader> stand;
    std::vector<std::string> upgrades;
};

TEST_F(ContinuousStands, DrainInTicksAndKeepThePartPaidAcrossARestart) {
    BootStand();
    WalletComponent& poor = MakeWallet(40);
    StepOn(poor);
    Step(2);
    const float entered = Time::Now();
    // Nothing is taken during the first 0.45 s of standing still.
    EXPECT_EQ(Amounts(poor, 0.45f), std::vector<int>{40});
    // Ticks take 16 gems each, 40 to 24 to 8, and the last takes the 8 that remain. That leaves
    // 100 - 40 = 60 to pay.
    EXPECT_EQ(Amounts(poor, 0.3f), (std::vector<int>{40, 24, 8, 0}));
    EXPECT_LT(Time::Now() - entered, 0.8f);
    EXPECT_EQ(SavedPaid(), 40);
    EXPECT_EQ(Rows(stand->panel), std::vector<std::string>{"60"});
    EXPECT_EQ(Spawner().Rank(), 0);

    RestartGame();
    BootStand();
    EXPECT_EQ(stand->Progress()->LeftAmount().GetCount(0), 60);
    WalletComponent& rich = MakeWallet(100, "Rich");
    StepOn(rich);
    RunFor(2);
    EXPECT_EQ(Spawner().Rank(), 1);
    // The 40 gems paid before the restart still count, so only 60 of the 100 are taken. The saved
    // part then goes back to 0 for the next rank.
    EXPECT_EQ(rich.GetAmount(0), 40);
    EXPECT_EQ(SavedPaid(), 0);
    EXPECT_EQ(upgrades, std::vector<std::string>{"Rich"});
    EXPECT_EQ(stand->TransactionCount(), 0);
}

TEST_F(ContinuousStands, WalletsPayingTogetherNeverPayMoreThanIsLeft) {
    BootStand();
    WalletComponent& first = MakeWallet(60, "First");
    WalletComponent& second = MakeWallet(60, "Second");
    StepOn(first);
    StepOn(second);
    RunFor(2);
    EXPECT_EQ(Spawner().Rank(), 1);
    // Together they hold 120 and the price is 100. Only the sum is checked, so the test doesn't
    // depend on how the two share the price.
    EXPECT_EQ(first.GetAmount(0) + second.GetAmount(0), 20);
    EXPECT_EQ(upgrades, std::vector<std::string>{"First"});
}

TEST_F(ContinuousStands, AWalkingWalletPaysNothing) {
    BootStand();
    WalletComponent& walker = MakeWallet(100);
    StepOn(walker);
    for (int frame = 0; frame < 60; ++frame) {
        // The position alternates between z = 0 and z = 0.001, so the wallet stays on the stand
        // but is never at rest from one frame to the next.
        walker.GetTransform().SetPosition({0, 0, 0.001f * static_cast<float>(frame % 2)});
        Step();
    }
    EXPECT_EQ(walker.GetAmount(0), 100);
    RunFor(1);
    EXPECT_LT(walker.GetAmount(0), 100);
}

TEST_F(ContinuousStands, ASavedPaymentOfTheWholePriceBuysTheRank) {
    BootStand();
    // 100 is the whole price, so the next boot must grant the rank with no wallet present and
    // clear the saved part.
    Progress().GetCustomQuantityData(Spawner().UniqueId() + "_oscuu").Set(0, 100);
    Game().RequestSave();
    RestartGame();
    BootStand();
    EXPECT_EQ(Spawner().Rank(), 1);
    EXPECT_EQ(SavedPaid(), 0);
}

class Stands : public UnitTest {
protected:
    void AddAssets() override {
        UnitTest::AddAssets();
        Assets().AddText("test/stand",
                         UnitTemplate("Stop", Stand("Stand", R"("OnStandUnitUpgrader": {"contextOwner": "#",
                             "costPanel": {"itemRes": "#Row"}, "notEnoughMoneyEffect": "."}, "CountingEffect": {})")));
    }
    // The stand deactivates its own object at the last rank, and a search of active objects alone
    // would then miss it.
    OnStandUnitUpgrader& TheStand() const {
        return *Spawner().Instance()->GetSceneObject().GetComponentInChildren<OnStandUnitUpgrader>(
            Search::IncludeInactive);
    }
};

TEST_F(Stands, AWalletPaysOnlyAfterStayingForTheWholeWait) {
    BootLevel({Unit("unit", "test/stand")});
    EXPECT_EQ(Rows(TheStand().costPanel), std::vector<std::string>{"20"});
    WalletComponent& wallet = MakeWallet(100);
    StepOn(wallet);
    // One second is shorter than the wait, and 2.2 s below is longer. Running two more seconds
    // after stepping off shows that the pending payment was dropped, not just delayed.
    RunFor(1);
    EXPECT_TRUE(TheStand().WaitingToPay());
    StepOff(wallet);
    Step(3);
    EXPECT_FALSE(TheStand().WaitingToPay());
    RunFor(2);
    EXPECT_EQ(wallet.GetAmount(0), 100);

    StepOn(wallet);
    RunFor(2.2f);
    EXPECT_EQ(wallet.GetAmount(0), 80);
    EXPECT_EQ(Spawner().Rank(), 1);
    EXPECT_EQ(Rows(TheStand().costPanel), std::vector<std::string>{"30"});
}

TEST_F(Stands, AWalletThatCantPayIsToldSoAndAMaxedUnitHidesTheStand) {
    BootLevel({Unit("unit", "test/stand", R"(, "defaultRank": 1)")});
    // The unit starts at rank 1, so the next rank costs 30 and 10 gems fall short. The effect
    // counted below sits on the stand itself, apart from the unit's upgrade effect.
    WalletComponent& wallet = MakeWallet(10);
    StepOn(wallet);
    Step(3);
    EXPECT_FALSE(TheStand().WaitingToPay());
    EXPECT_EQ(TheStand().GetComponent<CountingEffect>()->plays, 1);

    // `Change` adds to the amount: 10 + 20 is exactly the price of 30. Stepping off and on again
    // makes this a new entry.
    wallet.Change({0, 20}, "");
    StepOff(wallet);
    Step(3);
    StepOn(wallet);
    RunFor(2.2f);
    EXPECT_EQ(Spawner().Rank(), 2);
    // Rank 2 is the last under "Stop", so there is nothing left to sell.
    EXPECT_FALSE(TheStand().GetSceneObject().IsActiveSelf());
}

class ClickUpgraders : public UnitTest {
protected:
    void AddAssets() override {
        UnitTest::AddAssets();
        Assets().AddText("test/clicked", UnitTemplate("Stop", R"(, "Button": {"OnClickUpgrader": {"unitComponent": "#",
            "costCollection": {"itemRes": "#Row"}, "costStateChangedEffect": "."}, "CountingEffect": {},
            "children": {"Panel": {"children": {"Row": {"active": false, "UIItem": {"texts": ["#Amount"]},
                "children": {"Amount": {"Text": {}}}}}}}})"));
    }
    // Looks the upgrader up on every call, so no reference outlives a level.
    OnClickUpgrader& Clicker() const { return *Spawner().Instance()->GetComponentInChildren<OnClickUpgrader>(); }
    Color RowColor() const { return Clicker().costCollection[0]->TryGetText(0)->color; }
};

TEST_F(ClickUpgraders, RowsTurnWhiteOnceTheMainWalletCanPayAndATapBuys) {
    BootLevel({R"("purse": {"type": "Purse", "gems": 5})", Unit("unit", "test/clicked")});
    WalletComponent& wallet = *Placed<Purse>().wallet;
    // The effect may already have played while the level was starting, so later plays are counted
    // from here.
    const int effects = Clicker().GetComponent<CountingEffect>()->plays;
    EXPECT_EQ(Rows(Clicker().costCollection), std::vector<std::string>{"20"});
    EXPECT_EQ(RowColor(), Color::Red());
    Clicker().HandleClick();
    EXPECT_EQ(Spawner().Rank(), 0);

    // With a price of 20 the wallet goes from 5 to 15, 20 and 21. The row turns white at exactly
    // 20, and the step to 21 changes nothing, so the effect plays once over all three changes.
    wallet.Change({0, 10}, "");
    EXPECT_EQ(RowColor(), Color::Red());
    wallet.Change({0, 5}, "");
    EXPECT_EQ(RowColor(), Color::White());
    wallet.Change({0, 1}, "");
    EXPECT_EQ(Clicker().GetComponent<CountingEffect>()->plays, effects + 1);

    Clicker().HandleClick();
    EXPECT_EQ(Spawner().Rank(), 1);
    // 21 - 20 = 1 gem is left against a next price of 30, so the row is red again.
    EXPECT_EQ(wallet.GetAmount(0), 1);
    EXPECT_EQ(Rows(Clicker().costCollection), std::vector<std::string>{"30"});
    EXPECT_EQ(RowColor(), Color::Red());
}

TEST_F(ClickUpgraders, WithoutAMainWalletNothingIsAffordable) {
    // Without a "Purse" in the level no main wallet is set.
    BootLevel({Unit("unit", "test/clicked")});
    EXPECT_EQ(RowColor(), Color::Red());
    Clicker().HandleClick();
    EXPECT_EQ(Spawner().Rank(), 0);
}

TEST_F(ClickUpgraders, AtTheLastRankTheyHideThePriceAndChargeNothing) {
    BootLevel({R"("purse": {"type": "Purse", "gems": 100})", Unit("unit", "test/clicked", R"(, "defaultRank": 2)")});
    const Ref<Transform> panel = Clicker().costCollection.CurrentParent();
    EXPECT_FALSE(panel->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(Clicker().Enabled());
    // Calling the handler directly reaches it even though the component is disabled, so it must
    // refuse by itself. The fallback of -1 below shows that no rank was saved either.
    Clicker().HandleClick();
    EXPECT_EQ(Placed<Purse>().wallet->GetAmount(0), 100);
    EXPECT_EQ(Progress().GetInt(Spawner().UniqueId(), -1), -1);
}

}  // namespace
}  // namespace Korvel::IdleGame::Testing
