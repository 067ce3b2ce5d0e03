/*
 * Drives a runner over an end line and checks what follows: the countdown, the treasure, the
 * upgrade menu, the game-over count and the end pieces that a remote setting chooses. LevelEndTest
 * plays a bare level, where a countdown that runs out wins at once. LevelEndGameTest boots the
 * whole flow, where progress outlives a replay and the win waits until the upgrade menu is closed.
 * In both, EndLineTrigger hands the contact to the level end, which starts the countdown, and the
 * tests step time to just before and just after the moments that the assets' numbers give. Assets
 * have to be registered before the level that names them is played.
 */
#include "game/shooter/level_end/level_end.h"

#include "economy/upgrades/incremental_menu.h"
#include "engine/render/rendering.h"
#include "engine/ui/text/text.h"
#include "foundation/reuse/basic_reusable_item.h"
#include "frame/screens/game_hud.h"
#include "frame/screens/game_over_menu.h"
#include "game/shooter/game/game_component.h"
#include "game/shooter/level_end/empty_road_visibility.h"
#include "game/shooter/level_end/end_piece_spawner_component.h"
#include "game/shooter/level_end/level_end_component.h"
#include "game/shooter/level_end/level_end_menu.h"
#include "game/shooter/level_end/time_up_notice.h"
#include "game/shooter/money/money.h"
#include "game/shooter/money/money_component.h"
#include "game/shooter/player/gun.h"
#include "game/shooter_level_test.h"
#include "services/remote_values.h"
#include "support/game_test.h"

namespace Korvel::Shooter {
namespace {

/// The end line of the test levels: tells the level end of every runner that crosses it.
class EndLineTrigger final : public Component, public ITriggerHandler {
public:
    void OnTriggerBegan(Collider& other) override {
        // The trigger holds no link to the player, so it looks up the level first and then the end
        // that belongs to it. Without either, the contact is dropped. It doesn't ask what touched
        // it: each collider is passed on, and HandleInput decides which one counts.
        const Ref<Core::LevelPlayer> level = Scene::FindComponent<Core::LevelPlayer>();
        if (const Ref<LevelEndComponentData> end = level ? LevelEndComponent::GetForPlayer(*level) : nullptr) {
            end->HandleInput(nullptr, LevelEndComponentData::EndLine, other);
        }
    }
};

/// The default end at z 15, with a coin that waits at z 22 for the end line.
constexpr std::string_view EndComponents = R"(
    "end": {"type": "LevelEndComponent", "res": "end/level", "position": [0, 0, 15], "incrementalItemSet": "end/items",
            "incomeValue": {"index": 0, "value": 0.5}, "rangeValue": {"index": 1, "value": 0.25},
            "incrementalMenuRef": "end/upgrades"},
    "coin": {"type": "MoneyComponent", "res": "end/coin", "isLevelEnd": true, "position": [0, 0, 22]})";

// The caller sets the coin's worth: the plain level tests use 5, and the game tests use a fraction
// to tell the exact balance from the whole coins on screen.
void AddEndAssets(AssetStore& assets, float coinValue = 5) {
    // The type has to be known by this name before an asset that uses it is loaded.
    assets.Types().Add<EndLineTrigger>("EndLineTrigger");
    // The countdown lasts 0.5 s per battery level but never less than 3 s: level 10 gives 5 s,
    // level 0 gives 3 s. What _firstRunKey names is kept in the save, so the hint's state carries
    // over from one run to the next.
    assets.AddText("end/countdown", R"({"LevelEndMenu": {"_countdownMin": 3, "_countdownMultiplier": 0.5,
            "_remainingSecondsPrefix": "<", "_remainingSecondsSuffix": ">", "_remainingSecondsText": "#Time",
            "_timeUpRef": "end/time_up", "_firstRunHint": "#Hint", "_firstRunKey": "end hint seen"},
        "children": {"Time": {"Text": {}}, "Hint": {}}})");
    assets.AddText("end/time_up", R"({"TimeUpNotice": {"_distanceGroup": "#Far", "_distanceText": "#Far",
            "_distancePrefix": "chest ", "_distanceSuffix": " m", "_openingDistance": 4},
        "children": {"Far": {"Text": {}}}})");
    assets.AddText("end/level", R"({"LevelEnd": {"_levelEndMenuRef": "end/countdown"},
        "children": {"Line": {"position": [0, 1, 0], "BoxCollider": {"isTrigger": true, "size": [8, 3, 0.5]},
                              "EndLineTrigger": {}}}})");
    // At speed 5 the coin gets from z 22 to the stopped runner within the shortest countdown of 3
    // s, but not within the 0.6 s that the treasure test allows after the chest is played. Both
    // scores in that test rest on this.
    assets.AddText("end/coin", fmt::format(R"({{"tag": "Money", "Money": {{"money": {}, "speed": 5}},
                                               "SphereCollider": {{"isTrigger": true, "radius": 0.3}}}})",
                                           coinValue));
    // The end's incomeValue and rangeValue point into this list by index, so Income has to stay at
    // 0 and Range at 1.
    assets.AddText("end/items", R"({"type": "ItemSet", "stackable": true,
                                    "items": [{"name": "Income", "cost": 1}, {"name": "Range", "cost": 1}]})");
    assets.AddText("end/upgrades", R"({"IncrementalMenu": {"itemCount": 0}})");
}

class LevelEndTest : public Testing::ShooterLevelTest {
protected:
    LevelEndTest() { AddEndAssets(Assets()); }

    LevelEndComponentData& End() const { return Placed<LevelEndComponentData>(); }
    HyperCasualSetup::BaseLevelPlayer& Level() const { return *player.Cast<HyperCasualSetup::BaseLevelPlayer>(); }
    // Inactive objects are searched too, so the coin can still be asked about when it is switched
    // off.
    Farlisk::Money& Coin() const { return *Scene::FindComponent<Farlisk::Money>(Search::IncludeInactive); }
    std::string Countdown() const {
        return End().GetLevelEnd()->LevelEndMenu->GetTransform().Find("Time")->GetComponent<UI::Text>()->GetText();
    }
};

TEST_F(LevelEndTest, TheEndLineStopsTheRunnerForACountdownThatGrowsWithTheBatteriesAndThenWins) {
    PlayShooter(EndComponents);
    // Set before the runner reaches the line, because the countdown's length is fixed there: 10 *
    // 0.5 = 5 s, which is above the minimum of 3 s.
    Player().totalBatteryLevel = 10;
    ASSERT_TRUE(RunUntil([&] { return End().HasReachedEndLine(); }, 5));
    EXPECT_FLOAT_EQ(End().GetLevelEnd()->LevelEndMenu->CountDownTime(), 5);
    EXPECT_EQ(Countdown(), "<4983>") << "Milliseconds, a frame after the start.";
    EXPECT_TRUE(Coin().isLevelEndActivated);
    // No range upgrade is bought here, so this is the lifetime that the upgrade steps in the game
    // tests add to.
    EXPECT_FLOAT_EQ(Player().GetGun().GetBulletData()->Lifetime(), 1);
    EXPECT_FALSE(World::Get<Rendering>().atmosphere.fog);

    const float stop = Runner().GetTransform().Position().z;
    // This stops half a second short of the 5 s, so the level must still be open. The 0.6 s
    // further down lead to 5.1 s, just past the end.
    RunFor(4.5f);
    EXPECT_NEAR(Runner().GetTransform().Position().z, stop, 0.01f);
    EXPECT_FALSE(Level().IsFinished());
    EXPECT_TRUE(Coin().IsCollected()) << "The coin drifted to the runner.";
    EXPECT_FLOAT_EQ(GameComponent::GetForPlayer(*player)->LevelScore(), 5);

    // Without a linear index the level is won at once, and only once.
    RunFor(0.6f);
    EXPECT_TRUE(Level().IsFinished());
    EXPECT_FALSE(Runner().Enabled());
    EXPECT_FALSE(End().GetLevelEnd()->LevelEndMenu->IsActive());
    End().FinishGame();
    // The check above has shown that the level is finished, so the right side does run, and the
    // level has to turn down a second win by returning false.
    EXPECT_FALSE(Level().IsFinished() && Level().FinishGame(true, 0));

    // Fog is a setting of the world, not of the level, so the end has to put it back when its
    // level goes.
    player->DestroyLevel();
    Step();
    EXPECT_TRUE(World::Get<Rendering>().atmosphere.fog) << "The next level has its fog again.";
}

TEST_F(LevelEndTest, OnlyTheTreasureMovesTheEndPiecesOn) {
    Assets().AddText("end/treasure",
                     R"({"tag": "Money", "Money": {"money": 50, "isTreasure": true, "treasurePlayDelay": 0.5},
                                        "SphereCollider": {"isTrigger": true, "radius": 0.3}})");
    Assets().AddText("end/piece", R"({"type": "Piece", "components": {}})");
    // Two pieces are needed to see a move, since the index stops at the last piece and a single
    // one would keep it at 0.
    Assets().AddText("end/pieces", R"({"type": "EndPieceSpawnerData", "defaultPieces": ["end/piece", "end/piece"]})");
    const std::string pieces = R"(, "pieces": {"type": "EndPieceSpawnerComponent", "data": "end/pieces"},
        "treasure": {"type": "MoneyComponent", "res": "end/treasure", "isLevelEnd": true, "position": [0, 0, 40]})";
    for (const bool reachesTreasure : {false, true}) {
        SCOPED_TRACE(reachesTreasure);
        PlayShooter(std::string(EndComponents) + pieces);
        ASSERT_TRUE(RunUntil([&] { return End().HasReachedEndLine(); }, 5));
        // Placed counts components of one type in the order the level lists them: the coin is 0
        // and the treasure is 1.
        if (reachesTreasure) Placed<Farlisk::MoneyComponentData>(1).Money()->PlayTreasure();
        // The chest ends the level 0.5 s after it is played, so 0.6 s is enough. Without it, 3.1 s
        // let the 3 s countdown run out. Both ways win, but only the chest moves the index from 0
        // to 1.
        RunFor(reachesTreasure ? 0.6f : 3.1f);
        EXPECT_TRUE(Level().IsFinished());
        EXPECT_FALSE(End().GetLevelEnd()->LevelEndMenu->IsActive());
        EXPECT_EQ(Placed<EndPieceSpawnerComponentData>().CurrentPieceIndex(), reachesTreasure ? 1 : 0);
        // The treasure came before the coin had drifted to the runner, and the finish stopped the coin.
        EXPECT_FLOAT_EQ(GameComponent::GetForPlayer(*player)->LevelScore(), reachesTreasure ? 50 : 5);
        // The old level goes before the next pass plays its own, so lookups that search the whole
        // scene, such as Coin, find the new objects.
        player->DestroyLevel();
        Step();
    }
}

TEST_F(LevelEndTest, ACountdownThatRunsOutSaysSoAndHowFarTheChestStillWas) {
    Assets().AddText("end/treasure",
                     R"({"tag": "Money", "Money": {"money": 50, "isTreasure": true, "treasurePlayDelay": 0.5},
                                        "SphereCollider": {"isTrigger": true, "radius": 0.3}})");
    // The chest waits 25 past the end line and would open 4 in front of it.
    const std::string treasure =
        R"(, "treasure": {"type": "MoneyComponent", "res": "end/treasure", "isLevelEnd": true, "position": [0, 0, 40]})";
    // The countdown runs 3 s; a chest reached at 2.8 s is still opening when it runs out.
    struct Case {
        bool withChest;
        std::optional<float> chestReachedAt;
    };
    // A chest played at 0 s ends the level at 0.5 s, long before the countdown does. One played at
    // 2.8 s would need until 3.3 s, so the countdown's 3 s come first and finish the level.
    // Neither may show the notice: what counts is that the chest was reached, not that it had
    // finished opening.
    for (const Case run : {Case{true, {}}, Case{true, 0.0f}, Case{true, 2.8f}, Case{false, {}}}) {
        // In the trace, -1 marks a chest that is never reached.
        SCOPED_TRACE(fmt::format("chest {}, reached at {}", run.withChest, run.chestReachedAt.value_or(-1)));
        PlayShooter(std::string(EndComponents) + (run.withChest ? treasure : ""));
        ASSERT_TRUE(RunUntil([&] { return End().HasReachedEndLine(); }, 5));
        // Taken anew in each case, because the menu is destroyed with its level at the end of the
        // loop.
        const LevelEndMenu& countdown = *End().GetLevelEnd()->LevelEndMenu;
        if (run.chestReachedAt) {
            RunFor(*run.chestReachedAt);
            Placed<Farlisk::MoneyComponentData>(1).Money()->PlayTreasure();
        }
        // The time already spent is taken off, so each case now stands 2.9 s after the line; a
        // chest played at 2.8 s leaves 0.1 s to run. The next 0.2 s then cross the 3 s mark.
        RunFor(2.9f - run.chestReachedAt.value_or(0));
        EXPECT_FALSE(countdown.TimeUp()) << "Not before the time is up.";
        RunFor(0.2f);
        EXPECT_TRUE(Level().IsFinished());
        ASSERT_EQ(static_cast<bool>(countdown.TimeUp()), !run.chestReachedAt)
            << "Only a countdown that ran out before the chest came in says so.";
        if (countdown.TimeUp()) {
            const auto far = countdown.TimeUp()->GetTransform().Find("Far");
            // The notice shows without a chest too, but then there is no distance to tell and its
            // line is hidden. With a chest the distance is 40 - 15 = 25, less the 4 at which it
            // opens: 21.
            EXPECT_EQ(far->GetSceneObject().IsActiveSelf(), run.withChest);
            if (run.withChest) {
                EXPECT_EQ(far->GetComponent<UI::Text>()->GetText(), "chest 21 m");
            }
        }
        player->DestroyLevel();
        Step();
    }
}

TEST_F(LevelEndTest, ItsOutputsGiveEveryPickupItsTargets) {
    // Replacing zero characters is an insertion. The connections go in front of the
    // incrementalMenuRef key and so become part of the end component. If that key were renamed,
    // find would return npos and replace would throw std::out_of_range.
    std::string components(EndComponents);
    components.replace(components.find(R"("incrementalMenuRef")"), 0,
                       R"("connections": ["0 -> pull.0", "1 -> fall.0"], )");
    PlayShooter(components + R"(, "pull": {"type": "Vector3Component", "_value": [0, 0, 12]},
                                 "fall": {"type": "Vector3Component", "_value": [0, -5, 30]})");
    RunFor(0.05f);
    EXPECT_EQ(Coin().magnetPullTarget, Vector3(0, 0, 12));
    EXPECT_EQ(Coin().fallTarget, Vector3(0, -5, 30));
    // The pickup keeps a zero vector when the output behind a target has no connection.
    EXPECT_EQ(Coin().JumpPos, Vector3()) << "Output 2 answers nothing.";
}

TEST_F(LevelEndTest, OtherRunnersAndOtherInputsAreIgnored) {
    PlayShooter(EndComponents);
    // The runner would otherwise drive over the line by himself, and the checks for ignored input
    // would prove nothing.
    Runner().SetEnabled(false);
    const Ref<Collider> body = Runner().GetTransform().Find("Body")->GetComponent<Collider>();
    const Ref<Collider> capsule = Runner().GetComponent<Collider>();
    // The inputs to be ignored come first, since the flag is read once for all of them: another
    // input number, the runner's own capsule in place of his Body, and a number in place of a
    // collider. The Body on input 0 follows, to show that the end does react.
    EXPECT_TRUE(Send(End(), 1, body).IsEmpty());
    Send(End(), 0, capsule);
    Send(End(), 0, 3.0f);
    EXPECT_FALSE(End().HasReachedEndLine());
    Send(End(), 0, body);
    EXPECT_TRUE(End().HasReachedEndLine());
}

/// The same end in a game played through the flow, from the level set.
class LevelEndGameTest : public Testing::GameTest {
protected:
    LevelEndGameTest() : GameTest(RegisterGameTypes) {
        // With two income upgrades the bonus is 2, and the coin pays 6.2 * 2 = 12.4. The balance
        // keeps the fraction, while the screens show 12.
        AddEndAssets(Assets(), 6.2f);
        // One end point faces backwards at the start and the other lies at z 10, so pieces join
        // into a straight road. Three of them reach z 30, beyond the end line at 15 and the coin
        // at 22.
        Assets().AddText("road/straight", R"({
            "BasicRoadPiece": {"endPoints": [{"rotation": [0, 180, 0]}, {"position": [0, 0, 10]}]},
            "children": {"Floor": {"position": [0, -0.5, 5], "BoxCollider": {"size": [20, 1, 10]}}}})");
        // The Body with the Player tag is the collider that stands for the runner at the end line.
        // It is kinematic, so it follows its parent and isn't pushed about by forces.
        Assets().AddText("shooter/runner", R"({
            "RunnerController": {"moveModule": {"controller": "."}}, "CharacterCapsule": {"center": [0, 1, 0]},
            "Player": {}, "children": {"Body": {"tag": "Player", "position": [0, 1, 0], "RigidBody": {"isKinematic": true},
                                                "BoxCollider": {"size": [0.8, 1.8, 0.8]}},
                                       "Gun": {"Gun": {}}}})");
    }

    void BootEnd(std::string_view more = "", std::string gameOverMenu = R"({"GameOverMenu": {"_extensions": ["#Score"]},
            "children": {"Score": {"GameOverScoreExtension": {"_scoreText": "#Score/Text"},
                                   "children": {"Text": {"Text": {}}}}}})") {
        Testing::GameText game;
        // The text in more follows the shared components directly, so it has to begin with a comma
        // unless it is empty.
        game.levels = {fmt::format(R"({{
            "road": {{"type": "RoadGeneratorComponent", "prefabReferences": ["road/straight"], "items": [0, 0, 0]}},
            "runner": {{"type": "RoadElementPrefabSpawnerComponent", "res": "shooter/runner",
                        "roadElementData": ["road", 0, 0]}},
            "game": {{"type": "GameComponent", "connections": "0 -> runner.0"}}, {}{}}})",
                                   EndComponents, more)};
        game.flow["gameOverMenu"] = std::move(gameOverMenu);
        Boot(game);
    }

    /// Plays the level again, with what the progress now holds.
    void Replay() {
        // An ASSERT that fails in a helper leaves only the helper, and the test that called it
        // goes on. Changes to the progress have to be made before this call to count in the new
        // run.
        ASSERT_TRUE(Flow().LevelRestart());
        Settle();
    }

    LevelEndComponentData& End() const { return Placed<LevelEndComponentData>(); }
    // The base test's Player() is the level player of the flow; this is the shooter's player that
    // belongs to it. The name before :: still means the namespace, because that lookup passes over
    // functions.
    Shooter::Player& Shooter() const { return *Shooter::Player::GetForPlayer(Player()); }
    // Returns the progress's own item set, so a Set through it changes what the next Replay starts
    // with.
    HyperCasualSetup::QuantityItemSetData& Bought() const {
        return Progress().GetQuantityItemSet(*Assets().Load<HyperCasualSetup::ItemSet>("end/items"));
    }
};

TEST_F(LevelEndGameTest, BoughtUpgradesWorkFromTheStartAndTheUpgradeMenuWinsTheLevel) {
    BootEnd();
    // Item 0 is Income and item 1 is Range, two of each. The level has been running since the
    // boot, so the purchases are tested through a replay.
    Bought().Set(0, 2);
    Bought().Set(1, 2);
    Replay();
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(Shooter().GetGun().GetBulletData()->Lifetime(), 1.5f) << "Two range steps of 0.25.";
    EXPECT_FLOAT_EQ(Scene::FindComponent<Farlisk::Money>()->IncrementMultiplier, 2) << "Two income steps of 0.5.";

    ASSERT_TRUE(RunUntil([&] { return End().HasReachedEndLine(); }, 5));
    // The countdown of 3 s, and the menu 1.5 s after.
    RunFor(4.4f);
    EXPECT_FALSE(Top<HyperCasualSetup::UI::IncrementalMenu>());
    // Together with the check before it, this pins the opening to between 4.4 and 4.7 s after the
    // line.
    ASSERT_TRUE(RunUntil([&] { return bool(Top<HyperCasualSetup::UI::IncrementalMenu>()); }, 0.3f));
    HyperCasualSetup::UI::IncrementalMenu& menu = *Top<HyperCasualSetup::UI::IncrementalMenu>();
    EXPECT_FLOAT_EQ(Shooter().GetGun().GetBulletData()->Lifetime(), 1) << "Opening applies nothing again.";
    // The callback takes the item's index, so 1 is Range. It adds a single step to the lifetime
    // just read, 1 + 0.25, and not one step for each item owned.
    menu.onIncrementalUpdate(1);
    EXPECT_FLOAT_EQ(Shooter().GetGun().GetBulletData()->Lifetime(), 1.25f);

    // Two closes in a row may win the level only once. The score and the balance below expect the
    // coin to be paid a single time.
    menu.FireHandleClose();
    menu.FireHandleClose();
    RunFor(1);
    Settle();
    const auto gameOver = Top<HyperCasualSetup::UI::GameOverMenu>();
    ASSERT_TRUE(gameOver);
    // The coin was worth 6.2 with the income bonus of 2, and the screen shows whole coins.
    EXPECT_EQ(gameOver->GetTransform().Find("Score/Text")->GetComponent<UI::Text>()->GetText(), "12");
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 12.4f);

    // A Ref turns false when its object is destroyed, so it can be asked after the level is gone.
    // The plain reference menu can't be used any more by then.
    const Ref<HyperCasualSetup::UI::IncrementalMenu> shown = menu;
    Flow().OpenNextLevel(Flow().TopMenu());
    Settle();
    ASSERT_TRUE(RunUntil([&] { return !shown; }, 5)) << "The menu outlived its level.";
}

/// A game-over screen that counts: from 0.5 s on the amount counts up over 2 s.
class GameOverCountTest : public LevelEndGameTest {
protected:
    /// Wins the level, with the coin worth 12.4.
    void WinLevel() {
        // The amount waits 0.5 s and then counts for 2 s, so it is complete 2.5 s after the screen
        // opens, and Burst shows at the end. Balance ignores score changes, so it stands still
        // while Score counts beside it.
        BootEnd("", R"({"GameOverMenu": {"_extensions": ["#Balance", "#Score"]}, "Canvas": {}, "children": {
            "Score": {"RectTransform": {}, "Text": {},
                      "GameOverScoreExtension": {"_scoreText": ".", "countDelay": 0.5, "countTime": 2,
                                                 "countEndEffect": "#Burst"}},
            "Balance": {"RectTransform": {"position": [200, 400]}, "Text": {},
                        "CoinExtension": {"scoreText": ".", "formatString": "{2:0}", "ignoreScoreChanges": true}},
            "Burst": {"BasicReusableItem": {"mainObject": "#Burst/Shown"}, "children": {"Shown": {}}}}})");
        Bought().Set(0, 2);
        Replay();
        // The limit has to cover the run to the line, the 3 s countdown and the 1.5 s until the
        // menu opens.
        ASSERT_TRUE(RunUntil([&] { return bool(Top<HyperCasualSetup::UI::IncrementalMenu>()); }, 10));
        Top<HyperCasualSetup::UI::IncrementalMenu>()->FireHandleClose();
        ASSERT_TRUE(RunUntil([&] { return bool(Top<HyperCasualSetup::UI::GameOverMenu>()); }, 3));
        // Text and Shown look up their names below this transform, so a test has to call WinLevel
        // before it uses either.
        menu = Top<HyperCasualSetup::UI::GameOverMenu>()->GetTransform();
    }

    std::string Text(std::string_view name) const { return menu->Find(name)->GetComponent<UI::Text>()->GetText(); }
    bool Shown(std::string_view name) const { return menu->Find(name)->GetSceneObject().IsActiveSelf(); }

    Ref<Transform> menu;
};

// The balance already holds the money, credited as it was collected, so it keeps what it holds while the count runs.
TEST_F(GameOverCountTest, TheMoneyCountsUpWhileTheBalanceKeepsWhatItHolds) {
    WinLevel();
    ASSERT_FLOAT_EQ(Progress().TotalScore(), 12.4f) << "Credited as it was collected.";
    EXPECT_EQ(Text("Score"), "0");
    EXPECT_EQ(Text("Balance"), "12");

    // After the 0.5 s delay, 0.95 s of the 2 s count have passed. An even count is then at about
    // 0.475 * 12.4 = 5.9, which shows as 6.
    RunFor(1.45f);
    EXPECT_EQ(Text("Score"), "6");
    EXPECT_FALSE(Shown("Burst/Shown"));
    EXPECT_EQ(Text("Balance"), "12");

    // This leads to 3.45 s, well past the end of the count at 2.5 s, so both the final amount and
    // the effect must be there.
    RunFor(2);
    EXPECT_EQ(Text("Score"), "12") << "Whole coins, as without a count.";
    EXPECT_TRUE(Shown("Burst/Shown"));
    EXPECT_EQ(Text("Balance"), "12");
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 12.4f) << "Counting credits nothing more.";
}

// The hint shows on a save's first countdown, and again on the one after a countdown that ran out short of the chest.
TEST_F(LevelEndGameTest, TheHintShowsOnASavesFirstCountdownAndAfterAChestMissed) {
    // The chest lies far beyond the point where the runner stops, so it is reached only in the
    // rows that play it by hand.
    Assets().AddText("end/treasure", R"({"tag": "Money", "Money": {"money": 50, "isTreasure": true},
                                        "SphereCollider": {"isTrigger": true, "radius": 0.3}})");
    BootEnd(R"(, "treasure": {"type": "MoneyComponent", "res": "end/treasure", "isLevelEnd": true,
                              "position": [0, 0, 40]})");
    const auto hintShown = [&] {
        return End().GetLevelEnd()->LevelEndMenu->GetTransform().Find("Hint")->GetSceneObject().IsActiveSelf();
    };
    struct Countdown {
        bool hintShown;
        bool reachesChest;
    };
    // Each row is a countdown in turn: whether it shows the hint, and whether the chest comes in before it runs out.
    for (const Countdown countdown :
         {Countdown{true, false}, Countdown{true, true}, Countdown{false, false}, Countdown{true, false}}) {
        // The first row shows the hint because the save is new, the second because the first
        // missed the chest. The third follows a chest that came in and shows none, but misses its
        // own, so the fourth shows it again.
        SCOPED_TRACE(fmt::format("hint {}, chest {}", countdown.hintShown, countdown.reachesChest));
        ASSERT_TRUE(RunUntil([&] { return End().HasReachedEndLine(); }, 5));
        EXPECT_EQ(hintShown(), countdown.hintShown);
        if (countdown.reachesChest) Placed<Farlisk::MoneyComponentData>(1).Money()->PlayTreasure();
        // 3.2 s go past the countdown's 3 s, so a miss is on record, and stop before the upgrade
        // menu opens at 4.5 s.
        RunFor(3.2f);
        // The rows are linked through the save, which outlives the replay, so they can't be
        // reordered.
        Replay();
    }
}

TEST_F(LevelEndGameTest, TheUpgradeMenuWaitsUntilTheHeadsUpDisplayIsOnTop) {
    BootEnd();
    ASSERT_TRUE(RunUntil([&] { return End().HasReachedEndLine(); }, 5));
    // The countdown ended at 3 s and the upgrade menu is due at 4.5 s, so the cover goes up in
    // between. Another 2 s lead to 5.2 s, past the due time, and the cover has to be on top still.
    // Once it is popped, the menu has to come up by itself.
    RunFor(3.2f);
    const auto cover = Spawn<Korvel::UI::BaseMenu>(R"({"GenericMenu": {}})");
    ASSERT_TRUE(Flow().PushMenu(cover));
    Settle();
    RunFor(2);
    EXPECT_EQ(Flow().TopMenu(), cover);
    ASSERT_TRUE(Flow().PopMenuControlled(cover));
    ASSERT_TRUE(RunUntil([&] { return bool(Top<HyperCasualSetup::UI::IncrementalMenu>()); }, 2));
}

/// Each setting of the remote `DefaultLevelEnd` loads its family's piece; piece i of family f stands at (i, f, 30).
class EndPieceTest : public LevelEndGameTest {
protected:
    /// Asset texts go with the world, so each world gets them anew.
    void AddPieces() {
        // The road starts inactive, so finding it active proves that the component switched it on.
        Assets().AddText("end/mark", R"({"EmptyRoadVisibility": {"roadMesh": "#Road"},
                                         "children": {"Road": {"active": false}}})");
        std::string families;
        // The family number doubles as the y of its marks and the index as their x, so a mark's
        // position alone tells which piece was loaded: (2, 1) is the last piece of classicPieces.
        for (const auto& [family, name] :
             {std::pair{0, "defaultPieces"}, {1, "classicPieces"}, {2, "longClassicPieces"}}) {
            std::string pieces;
            for (int index = 0; index < 3; ++index) {
                const std::string path = fmt::format("end/piece{}{}", family, index);
                Assets().AddText(path, fmt::format(R"({{"type": "Piece", "components": {{"mark": {{
                    "type": "PrefabSpawnerComponent", "res": "end/mark", "position": [{}, {}, 0]}}}}}})",
                                                   index, family));
                pieces += fmt::format(R"({}"{}")", index ? ", " : "", path);
            }
            families += fmt::format(R"({}"{}": [{}])", family ? ", " : "", name, pieces);
        }
        Assets().AddText("end/pieces", fmt::format(R"({{"type": "EndPieceSpawnerData", {}}})", families));
        // Ties the setting DefaultLevelEnd to the remote value level_end, with 0 as its default.
        Assets().AddText("test/refs", R"({"type": "ZorvexAdAnalyticReferences",
            "DefaultLevelEnd": {"name": {"name": "level_end"}, "variable": {"defaultValue": 0}}})");
    }
};

TEST_F(EndPieceTest, TheRemoteSettingChoosesTheFamilyAndTheSavedIndexStopsAtItsLastPiece) {
    struct Case {
        int setting;
        int family;
        bool classicBattery;
    };
    // Settings 1 and 2 share the classic family and differ only in the battery flag, while 3 takes
    // the long classic one with the flag set. A setting without a family of its own, such as 5,
    // ends up with the default pieces.
    for (const Case& each :
         {Case{0, 0, false}, Case{1, 1, false}, Case{2, 1, true}, Case{3, 2, true}, Case{5, 0, false}}) {
        SCOPED_TRACE(each.setting);
        // The order counts. Restart brings a new world, the assets and the remote value go into
        // it, and Boot comes last, because the level it starts already picks a piece by them.
        Restart();
        AddPieces();
        Services::RemoteValues().Load(fmt::format(R"({{"level_end": {}}})", each.setting));
        Testing::GameText game;
        game.contextType = "GameContextWithAnalytics";
        game.context["analyticsReferences"] = R"("test/refs")";
        game.levels = {
            R"({"pieces": {"type": "EndPieceSpawnerComponent", "data": "end/pieces", "position": [0, 0, 30]}})"};
        Boot(game);
        // 7 lies beyond the three pieces. The spawner reads it in the replay, takes index 2, the
        // last one, and writes that back to the save.
        Progress().SetInt("piece index save", 7);
        Replay();

        const auto& spawner = Placed<EndPieceSpawnerComponentData>();
        const Ref<EmptyRoadVisibility> mark = Scene::FindComponent<EmptyRoadVisibility>();
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->GetTransform().Position(), Vector3(2, static_cast<float>(each.family), 30));
        EXPECT_EQ(Progress().GetInt("piece index save"), 2);
        EXPECT_EQ(spawner.IsClassicBattery, each.classicBattery);
        EXPECT_EQ(mark->roadMesh->IsActiveSelf(), each.family != 0) << "Classic ends show the empty road.";
    }
}

TEST_F(EndPieceTest, AClassicEndFromItsPiecePaysTheWinCarAndMovesThePiecesOn) {
    // Supplies end/piece00 and the remote reference used below. It also writes an end/pieces,
    // which the text added further down replaces, so this call has to come first.
    AddPieces();
    Assets().AddText("end/classic", R"({"type": "Piece", "components": {
        "end": {"type": "RunnerEndSequenceComponent", "endRes": "end/end", "sequenceData": "end/rows",
                "winSequenceLineIndex": 0, "connections": "0 -> car.0"},
        "car": {"type": "PrefabSpawnerComponent", "res": "end/car", "position": [0, 0, 10]}}})");
    // The classic end is listed twice so that the saved index has a next piece to move to after
    // the win.
    Assets().AddText("end/pieces", R"({"type": "EndPieceSpawnerData", "defaultPieces": ["end/piece00"],
                                       "classicPieces": ["end/classic", "end/classic"]})");
    Assets().AddText("end/end", "{}");
    Assets().AddText("end/flag", R"({"HighScoreFlag": {}})");
    // The sequence has a single line, so the winSequenceLineIndex of 0 above is the only index
    // that fits it.
    Assets().AddText("end/rows", R"({"type": "EndSequenceData", "sequencePrefab": "end/end",
                                     "highScoreFlagPrefab": "end/flag", "lines": [{"count": 1, "amount": 1}]})");
    Assets().AddText("end/car", R"({"BoxCollider": {"isTrigger": true, "size": [8, 2, 1], "center": [0, 1, 0]},
        "TriggerCallbacks": {}, "RunnerEndSequenceWinSequence": {"carTriggerCallback": ".", "menu": "#Bar"},
        "children": {"Bar": {"RunnerEndSequenceMenu": {"percentageText": "."}, "Text": {}}}})");
    // Setting 2 selects classicPieces, so the level plays end/classic and not the default piece.
    Services::RemoteValues().Load(R"({"level_end": 2})");
    Testing::GameText game;
    game.contextType = "GameContextWithAnalytics";
    game.context["analyticsReferences"] = R"("test/refs")";
    // The spawner puts the end piece at z 10, and the car stands 10 further on, at z 20 of a road
    // 40 long. The level has no coin and no LevelEnd component, so the win and the money both come
    // from the piece.
    game.levels = {R"({
        "road": {"type": "RoadGeneratorComponent", "prefabReferences": ["road/straight"], "items": [0, 0, 0, 0]},
        "runner": {"type": "RoadElementPrefabSpawnerComponent", "res": "shooter/runner", "roadElementData": ["road", 0, 0]},
        "game": {"type": "GameComponent", "connections": "0 -> runner.0"},
        "pieces": {"type": "EndPieceSpawnerComponent", "data": "end/pieces", "position": [0, 0, 10]}})"};
    Boot(game);

    ASSERT_TRUE(RunUntil([&] { return Player().IsFinished(); }, 12));
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 500) << "The win car's reward.";
    // The index started at 0 in this new save, so 1 shows that the win moved it on by one piece.
    EXPECT_EQ(Progress().GetInt("piece index save"), 1);
}

}  // namespace
}  // namespace Korvel::Shooter
