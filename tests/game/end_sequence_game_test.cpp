/*
 * Runs the runner's end stage inside the full game flow and checks its dealings with saved
 * progress, the score and the upgrade menu. SetUp writes purchases and a farthest row to the save,
 * restarts and boots again, so the values under test come from stored progress. Where a test needs
 * rows out of the way it fells them by direct hits, then pushes the runner forward until a
 * standing wall or the win car stops him and the menu follows.
 */
#include "economy/upgrades/incremental_menu.h"
#include "engine/ui/widgets/button.h"
#include "frame/items/item_set.h"
#include "frame/screens/game_hud.h"
#include "game/end_sequence/high_score_flag.h"
#include "game/end_sequence/runner_end_sequence_collectable.h"
#include "game/end_sequence/runner_end_sequence_component.h"
#include "game/end_sequence/runner_end_sequence_win_sequence.h"
#include "game/register_types.h"
#include "game/runner/runner_controller.h"
#include "game/shooter/money/money.h"
#include "game/shooter/player/player.h"
#include "game/shooter_level_test.h"
#include "support/game_test.h"
#include "support/near.h"

namespace Korvel::Runner {
namespace {

using HyperCasualSetup::UI::IncrementalMenu;

/// The runner end inside the game's flow, on the second level of the set, so that the upgrade menu opens.
class EndSequenceGameTest : public Testing::GameTest {
protected:
    // These numbers index the items of end/upgrades, the menu's buttons and, as "index", the
    // incomeValue and rangeValue of the level. Reordering the items means changing all of them.
    static constexpr int Income = 0;
    static constexpr int Range = 1;

    EndSequenceGameTest() : GameTest(RegisterGameTypes) {}

    void SetUp() override {
        // Bought before this run: one income step and two range steps, and the farthest row so far is 1.
        BootSecondLevel();
        Progress().GetQuantityItemSet(*Upgrades()).AddItem(Income, 1);
        Progress().GetQuantityItemSet(*Upgrades()).AddItem(Range, 2);
        Progress().SetInt(std::string(HighScoreFlag::c_save), 1);
        Progress().SetNextLevelToPlay(Core::LevelId::New(0, 1));
        // The save has to be requested before the restart, since the second boot takes its
        // progress from what was stored.
        Game().RequestSave();
        Restart();
        BootSecondLevel();
        // The player is tested first because Placed looks the end up through him, and the tests
        // use both without checking again.
        ASSERT_TRUE(RunUntil([this] { return Flow().CurrentPlayer() && Placed(); }));
        Step(5);
    }

    void BootSecondLevel() {
        AddTemplates();
        // The end stands at z 10 and its rows follow at 15, 20 and 25, with the car at 30 behind
        // them. The coin is 6 aside of the runner's straight path, so it is still there when the
        // tests read its multiplier.
        const std::string level = R"({
            "road": {"type": "RoadGeneratorComponent", "prefabReferences": ["road/straight"], "items": [0, 0, 0, 0]},
            "runner": {"type": "RoadElementPrefabSpawnerComponent", "res": "end/runner", "roadElementData": ["road", 0, 0]},
            "game": {"type": "GameComponent", "connections": "0 -> runner.0"},
            "coin": {"type": "PrefabSpawnerComponent", "res": "end/coin", "position": [6, 0, 5]},
            "end": {"type": "RunnerEndSequenceComponent", "endRes": "end/end", "sequenceData": "end/rows",
                    "position": [0, 0, 10], "roadElementData": ["road", 0, 0], "incrementalMenuOpenDelay": 0.1,
                    "incomeValue": {"index": 0, "value": 0.5}, "rangeValue": {"index": 1, "value": 0.25},
                    "incrementalItemSet": "end/upgrades", "incrementalMenuRef": "end/menu",
                    "connections": "0 -> car.0"},
            "car": {"type": "PrefabSpawnerComponent", "res": "end/car", "position": [0, 0, 30]}})";
        Boot({.levels = {level, level}, .levelType = "BaseLevel"});
    }

    void AddTemplates() {
        Assets().AddText("road/straight", R"({
            "BasicRoadPiece": {"endPoints": [{"rotation": [0, 180, 0]}, {"position": [0, 0, 10]}]},
            "children": {"Floor": {"position": [0, -0.5, 5], "BoxCollider": {"size": [20, 1, 10]}}}})");
        Assets().AddText("end/runner", std::string(Testing::c_shooterRunner));
        Assets().AddText("end/wall", R"({"BoxCollider": {"isTrigger": true, "size": [6, 2, 0.5], "center": [0, 1, 0]},
            "RunnerEndSequenceCollectable": {"collider": "."}})");
        Assets().AddText("end/coin", R"({"Money": {"money": 2}, "SphereCollider": {"isTrigger": true}})");
        Assets().AddText("end/end", "{}");
        Assets().AddText("end/car", R"({"BoxCollider": {"isTrigger": true, "size": [8, 2, 1], "center": [0, 1, 0]},
            "TriggerCallbacks": {}, "RunnerEndSequenceWinSequence": {"carTriggerCallback": "."}})");
        Assets().AddText("end/flag", R"({"HighScoreFlag": {}})");
        // One point fells either of the first two rows, while the third needs 100 and so stays up
        // after KnockDownFirstRows.
        Assets().AddText("end/rows", R"({"type": "EndSequenceData", "sequencePrefab": "end/wall",
            "highScoreFlagPrefab": "end/flag", "highScoreFlagOffset": [3, 0, 0], "lines": [
            {"count": 1, "amount": 1, "forwardDistance": 5}, {"count": 1, "amount": 1, "forwardDistance": 5},
            {"count": 1, "amount": 100, "forwardDistance": 5}]})");
        Assets().AddText("end/upgrades", R"({"type": "ItemSet", "stackable": true, "items": [
            {"name": "Income", "cost": 1}, {"name": "Range", "cost": 1}]})");
        // MenuButtons is virtual and AddTemplates runs from SetUp, when the derived fixture is
        // complete. Called from the base constructor it would give 2 for the derived fixture as
        // well.
        Assets().AddText("end/menu", R"({"IncrementalMenu": {"buttons": {"itemRes": "#Button"}, "itemCount": )" +
                                         std::to_string(MenuButtons()) + R"(,
            "closeButton": "#Close",
            "maxLevels": [9, 9]},
            "children": {"Close": {"Button": {}},
                         "Button": {"active": false, "UIItem": {"texts": ["#Level", "#Cost", "#Name"], "buttons": ["#Buy"]},
                                    "children": {"Level": {"Text": {}}, "Cost": {"Text": {}}, "Name": {"Text": {}},
                                                 "Buy": {"Button": {}}}}}})");
    }

    /// The upgrade buttons that the menu shows.
    virtual int MenuButtons() const { return 2; }

    Ref<HyperCasualSetup::ItemSet> Upgrades() const { return Assets().Load<HyperCasualSetup::ItemSet>("end/upgrades"); }
    Ref<RunnerEndSequenceComponentData> Placed() const { return RunnerEndSequenceComponent::GetForPlayer(Player()); }
    Shooter::Player& Shooter() const { return *Shooter::Player::GetForPlayer(Player()); }
    Farlisk::Money& Coin() const { return *Scene::FindComponent<Farlisk::Money>(); }
    RunnerController& Runner() const { return *Shooter().RunnerController(); }
    void KnockDownFirstRows() const {
        for (const int row : {0, 1}) Placed()->Collectables().at(row)->HitInternal(1);
    }
    float RangeNow() const { return Shooter().GetUpgradeValue(Shooter::GateUpgradeType::Range); }
};

TEST_F(EndSequenceGameTest, BoughtUpgradesCountFromTheStartAndEachPurchaseAddsOneStep) {
    EXPECT_FLOAT_EQ(Coin().IncrementMultiplier, 1.5f);
    const float range = RangeNow();
    EXPECT_FLOAT_EQ(range, 1 + 2 * 0.25f);  // A bullet's own lifetime is 1 s.

    // The runner is stopped by the standing wall of row 2; the row is farther than the stored one.
    KnockDownFirstRows();
    Progress().SetTotalScore(100);
    Runner().input.MoveInput = {0, 1};
    ASSERT_TRUE(RunUntil([this] { return bool(Top<IncrementalMenu>()); }, 10));
    EXPECT_EQ(Progress().GetInt(std::string(HighScoreFlag::c_save)), 2);
    EXPECT_FALSE(Player().IsFinished());
    EXPECT_FLOAT_EQ(Coin().IncrementMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(RangeNow(), range);

    IncrementalMenu& menu = *Top<IncrementalMenu>();
    // One step each: income goes from 1.5 to 2 and range from 1.5 to 1.75. The score of 100 covers
    // both costs of 1.
    menu.buttons[Income]->buttons[0].button->onClick();
    menu.buttons[Range]->buttons[0].button->onClick();
    EXPECT_FLOAT_EQ(Coin().IncrementMultiplier, 2);
    EXPECT_FLOAT_EQ(RangeNow(), range + 0.25f);

    menu.closeButton->onClick();
    menu.closeButton->onClick();
    EXPECT_TRUE(Player().IsFinished());
}

TEST_F(EndSequenceGameTest, TheWinCarPaysItsRewardAfterItsDelayAndLeavesTheStoredRow) {
    KnockDownFirstRows();
    // With row 2 down as well, the way to the car is free. The coins are read after the falls, so
    // that the difference below holds only what comes later.
    Placed()->Collectables().at(2)->HitInternal(100);
    const float coins = Progress().TotalScore();
    Runner().input.MoveInput = {0, 1};
    const auto& car = *Scene::FindComponent<RunnerEndSequenceWinSequence>();
    ASSERT_TRUE(RunUntil([&] { return car.IsReached(); }, 10));
    // Neither the car's template nor the level sets a delay or a reward, so the wait of about 2 s
    // and the 500 are the component's own values.
    RunFor(1.9f);
    EXPECT_FLOAT_EQ(Progress().TotalScore(), coins);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Progress().TotalScore(), coins + 500);
    ASSERT_TRUE(RunUntil([this] { return bool(Top<IncrementalMenu>()); }, 5));
    EXPECT_EQ(Progress().GetInt(std::string(HighScoreFlag::c_save)), 1);
}

// The flag stands beside the stored row; a stored row that this end doesn't build (the car was reached) shows none.
TEST_F(EndSequenceGameTest, TheFlagStandsBesideTheStoredRowAndOnlyThere) {
    const auto flag = [this] { return Placed()->GetHighScoreFlag(); };
    ASSERT_TRUE(flag());
    EXPECT_TRUE(flag()->GetSceneObject().IsActiveSelf());
    // Row 1 lies two distances of 5 into the end, which gives z 10, and x 3 is
    // highScoreFlagOffset. The position is local, so the end's own z of 10 isn't in it.
    EXPECT_THAT(flag()->GetTransform().LocalPosition(), Testing::IsNear(Vector3(3, 0, 10)));

    // The rows built are 0 to 2, so 3 is the first value past them and 9 is far past.
    for (const int past : {3, 9}) {
        Progress().SetInt(std::string(HighScoreFlag::c_save), past);
        // Showing the end again makes it read the changed row; the flag object still exists
        // afterwards but is hidden.
        Placed()->Show(*Placed()->Instance(), false);
        ASSERT_TRUE(flag());
        EXPECT_FALSE(flag()->GetSceneObject().IsActiveSelf()) << past;
    }
}

TEST_F(EndSequenceGameTest, TheMenuWaitsOutAPauseAndGoesWithItsLevel) {
    Runner().input.MoveInput = {0, 1};
    // He is disabled as he stops at row 0. The pause has to come right then, inside the menu's
    // opening delay of 0.1 s.
    ASSERT_TRUE(RunUntil([this] { return !Runner().Enabled(); }, 10));
    ASSERT_TRUE(Flow().PauseGame(Flow().CurrentHud().As<Korvel::UI::BaseMenu>()));
    Settle();
    // Ten times the delay, so a delay that ran on during the pause would have opened the menu.
    RunFor(1);
    EXPECT_FALSE(Top<IncrementalMenu>());

    Flow().PauseMenuContinue(Flow().TopMenu());
    ASSERT_TRUE(RunUntil([this] { return bool(Top<IncrementalMenu>()); }, 5));
    const Ref<IncrementalMenu> menu = Top<IncrementalMenu>();
    menu->closeButton->onClick();
    Settle();
    Flow().OpenNextLevel(Flow().TopMenu());
    Settle();
    ASSERT_TRUE(RunUntil([&] { return !menu; }, 5)) << "The menu outlived its level.";
}

/// A menu that shows the income button only.
class EndSequenceOneButtonTest : public EndSequenceGameTest {
protected:
    // The item set still has both upgrades and the level still names range as index 1, so the end
    // has to cope with a button that isn't there.
    int MenuButtons() const override { return 1; }
};

TEST_F(EndSequenceOneButtonTest, AMenuWithoutTheRangeButtonStillSellsIncomeAndWinsTheLevel) {
    Progress().SetTotalScore(100);
    Runner().input.MoveInput = {0, 1};
    ASSERT_TRUE(RunUntil([this] { return bool(Top<IncrementalMenu>()); }, 10));
    IncrementalMenu& menu = *Top<IncrementalMenu>();
    ASSERT_EQ(menu.buttons.Count(), 1);

    menu.buttons[Income]->buttons[0].button->onClick();
    EXPECT_FLOAT_EQ(Coin().IncrementMultiplier, 2);
    menu.closeButton->onClick();
    EXPECT_TRUE(Player().IsFinished());
}

}  // namespace
}  // namespace Korvel::Runner
