/*
 * Plays pickups, popups, coin flights and level-end rewards in small booted levels and checks what
 * they add to the coin balance. Templates are registered as JSON text first, `PlayLevel` then
 * boots a level whose spawners name them, and the placed pickups are reached through
 * `PlacedMoney`. Level-end money waits until input 0 is sent to the fake level end, whose event
 * sets it going and whose counters show what a treasure did there. The times passed to `RunFor`
 * are chosen against the durations and speeds set in the templates, so changing one means working
 * out the other again.
 */
#include "game/shooter/money/money.h"

#include "engine/physics3d/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/text/text.h"
#include "foundation/reuse/basic_reusable_item.h"
#include "frame/extensions/coin_extension.h"
#include "frame/screens/game_hud.h"
#include "frame/widgets/burst_flight.h"
#include "game/shooter/money/character_money_visualizer.h"
#include "game/shooter/money/coin_flight.h"
#include "game/shooter/money/level_end_link.h"
#include "game/shooter/money/money_component.h"
#include "shooter_test.h"
#include "support/near.h"

namespace Korvel::Shooter::Testing {
namespace {

using Farlisk::CharacterMoneyVisualizer;
using Farlisk::Money;
using Farlisk::MoneyComponentData;
using Farlisk::MoneyItem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

/// Stands in for the default level end: input 0 is the runner reaching the end line.
class FakeLevelEnd final : public Core::BaseComponent, public Farlisk::ILevelEnd, public Farlisk::IEndPieceCounter {
public:
    static void Describe(Fields<FakeLevelEnd>& fields) { fields.Base<BaseComponent>(); }

    // Puts the same object on the player under both interface keys, so a lookup by either key
    // leads to the counters that the tests read.
    void Start(const InitArgs& args) override {
        args.player->SetExtra(std::string(ILevelEnd::c_key), Value(this));
        args.player->SetExtra(std::string(IEndPieceCounter::c_key), Value(this));
    }
    // The index isn't looked at, so any input raises the event, and a second one raises it again;
    // nothing here remembers that the level has ended.
    Value HandleInput(ILogicComponent*, int, const Value&) override {
        _levelEnded();
        return {};
    }
    Event<>& LevelEnded() override { return _levelEnded; }
    void DisableLevelEndMenu() override { ++menusDisabled; }
    void FinishGame() override { ++finishes; }
    void IncrementEndPiece() override { ++pieces; }

    // Counts rather than flags, so that a treasure which finished the level twice would show as 2
    // instead of passing as done.
    int menusDisabled = 0;
    int finishes = 0;
    int pieces = 0;

private:
    Event<> _levelEnded;
};

class MoneyTest : public ShooterTest {
protected:
    MoneyTest() {
        AddKind<FakeLevelEnd>("FakeLevelEnd");
        // Doubled braces come out of the format as single ones, so the triple pair is a literal
        // brace around the inserted fields: `"money": 5` becomes `{"Money": {"money": 5}, ...`.
        // Fields are therefore passed without braces of their own.
        const auto coin = [](const std::string& fields) {
            return fmt::format(R"({{"Money": {{{}}}, "SphereCollider": {{"radius": 0.5, "isTrigger": true}},
                                   "RigidBody": {{"isKinematic": true}}}})",
                               fields);
        };
        Assets().AddText("test/coin", coin(R"("money": 5)"));
        // Needs 2 batteries before a bullet can pull it. Its two move durations add up to 0.5
        // seconds, which a test must leave room for on top of the bullet's flight.
        Assets().AddText("test/endcoin", coin(R"("money": 4, "totalLevelRequirement": 2, "magnetPullTarget": [0, 0, 1],
                                                  "initialMoveDuration": 0.2, "laterJumpDuration": 0.3)"));
        Assets().AddText("test/treasure", coin(R"("money": 10, "isTreasure": true, "treasurePlayDelay": 0.5)"));
        Assets().AddText("test/line", TriggerBox(R"("CollectibleAcquiredLine": {})"));
        Assets().AddText("test/edge", TriggerBox(R"("CollectibleFallTrigger": {})"));
    }

    /// A money spawner.
    static std::string MoneyAt(const char* name, const char* res, float z, bool levelEnd) {
        // Gives one member of the level object without outer braces, so several are joined with ",
        // ". The bool is written as true or false, which is also how JSON spells it.
        return fmt::format(
            R"("{}": {{"type": "MoneyComponent", "res": "{}", "position": [0, 1, {}], "isLevelEnd": {}}})", name, res,
            z, levelEnd);
    }
    // Tests count the money spawners from 0 in the order the level text lists them. The result is
    // dereferenced at once, so the level must already be playing and the pickup spawned.
    Money& PlacedMoney(std::size_t index = 0) const { return *Placed<MoneyComponentData>(index).Money(); }
    FakeLevelEnd& End() const { return Placed<FakeLevelEnd>(); }
    /// The texts of the popups shown so far.
    static std::vector<std::string> Popups() {
        std::vector<std::string> texts;
        for (const Ref<MoneyItem>& popup : Scene::FindComponents<MoneyItem>(Search::IncludeInactive)) {
            // A pooled popup that has never played has run id 0 and is skipped. One that was
            // reused gives only its latest text, as the text belongs to the object and not to the
            // run.
            if (popup->RunId() > 0) texts.push_back(popup->text->GetText());
        }
        return texts;
    }
};

TEST_F(MoneyTest, APopupReadsTheAmountWithItsAffixes) {
    // A whole amount takes the suffix only with `useMoney`, while a fractional one takes it either
    // way: 3 without it reads "+3", but 2.5 reads "+2.5$". 2.25 settles that halves round up to
    // 2.3, where rounding to even would give 2.2. 126.00002 must count as whole despite its float
    // error.
    const struct {
        float amount;
        bool useMoney;
        const char* text;
    } cases[] = {{7, true, "+7$"},       {2.5f, false, "+2.5$"},      {3, false, "+3"},
                 {2.25f, true, "+2.3$"}, {126.00002f, true, "+126$"}, {126.2f, true, "+126.2$"}};
    for (const auto& [amount, useMoney, text] : cases) {
        EXPECT_EQ(CharacterMoneyVisualizer::PopupText("+", "$", amount, useMoney), text) << amount;
    }
}

TEST_F(MoneyTest, TheRunnerCollectsAPickupOnceForItsValueTimesTheIncome) {
    PlayLevel(MoneyAt("coin", "test/coin", 6, false));
    // The template's 5 times 1.4 gives the 7 that the balance, the level score and the popup must
    // all show.
    PlacedMoney().IncrementMultiplier = 1.4f;
    Run();
    // At 5 units a second the runner needs little more than a second for the 6 units, so the limit
    // of 5 is reached only if the pickup is missed.
    ASSERT_TRUE(RunUntil([this] { return PlacedMoney().IsCollected(); }, 5));
    EXPECT_FLOAT_EQ(Coins(), 7);
    EXPECT_FLOAT_EQ(Game().LevelScore(), 7);
    EXPECT_EQ(Player().Score(), 0) << "The score only flickers, to refresh its listeners.";
    EXPECT_FALSE(PlacedMoney().GetSceneObject().IsActiveSelf());
    EXPECT_THAT(Popups(), ElementsAre("+7$"));

    PlacedMoney().Collect();
    EXPECT_FLOAT_EQ(Coins(), 7) << "A pickup pays once.";

    // With `useMoney` off, this kind shows its popup but pays nothing: the balance and the level
    // score both stay at 7.
    Game().UpdateMoney(CharacterMoneyVisualizer::FactoryPower, {}, 2.5f, /*useMoney=*/false);
    EXPECT_FLOAT_EQ(Coins(), 7);
    EXPECT_FLOAT_EQ(Game().LevelScore(), 7);
    EXPECT_THAT(Popups(), Contains("+2.5$"));
}

// A run of coins reads as one growing sum, each kind in its own popup; once the sum has gone, the next run starts anew.
TEST_F(MoneyTest, AMergingPopupAddsUpTheAmountsOfItsKindWhileItShows) {
    // Replaces the plain popup that the base fixture registered under the same name, so it has to
    // come before `PlayLevel`. The 0.5 second clip sets how long an amount can still be merged.
    Assets().AddText("test/popup", R"({"MoneyItem": {"animator": ".", "text": "#Label", "startAnims": ["rise"],
                                                      "mergeWhileShown": true},
        "Animator": {"controller": {"states": {"rise": {"length": 0.5}}}}, "children": {"Label": {"Text": {}}}})");
    PlayLevel("");
    const auto coin = [this](float amount) {
        Game().UpdateMoney(CharacterMoneyVisualizer::CollectedMoney, {}, amount, /*useMoney=*/true);
    };
    // The amounts come 0.3 seconds apart, each within the 0.5 second clip of the one before. The
    // third comes 0.6 seconds after the first, so the sum reaches 5 + 5 + 2.5 = 12.5 only if each
    // amount restarts the clip.
    for (const float amount : {5.0f, 5.0f, 2.5f}) {
        coin(amount);
        RunFor(0.3f);
    }
    Game().UpdateMoney(CharacterMoneyVisualizer::FactoryPower, {}, 2, /*useMoney=*/false);
    EXPECT_THAT(Popups(), UnorderedElementsAre("+12.5$", "+2")) << "Each amount plays the popup again from its start.";
    EXPECT_FLOAT_EQ(Coins(), 12.5f);

    // With the 0.3 seconds already run since the last coin this makes 0.9, well past the clip's
    // 0.5. The next coin must then read 3 and not 12.5 + 3 = 15.5.
    RunFor(0.6f);
    coin(3);
    EXPECT_THAT(Popups(), Contains("+3$"));
    EXPECT_THAT(Popups(), Not(Contains("+15.5$")));
}

// A collected pickup hides at once, so the bursts in its own tree must play on where it stood.
TEST_F(MoneyTest, ThePickupsOwnEffectsPlayOnAfterItHides) {
    Assets().AddText("test/bursting",
                     R"({"Money": {"money": 3, "_collectReusables": "#Sparks", "treasureEffect": "#Show"},
        "children": {"Sparks": {"template": "test/burst"},
                     "Show": {"ReusableGroup": {"items": ["#Confetti"]},
                              "children": {"Confetti": {"template": "test/burst"}}}}})");
    Assets().AddText("test/burst", R"({"ParticleEffect": {"effects": ["."]}, "ReusableGroup": {"items": ["."]},
                                     "ParticleSystem": {"burst": 5}})");
    // Both stand far ahead of a runner that hasn't been told to run, so they are collected only by
    // the direct calls below.
    PlayLevel(MoneyAt("coin", "test/bursting", 30, false) + ", " + MoneyAt("treasure", "test/bursting", 32, true));
    // Both pickups share one template, so the treasure is marked on the placed copy, before
    // `Collect` has to choose its effects.
    PlacedMoney(1).isTreasure = true;
    PlacedMoney(0).Collect();
    PlacedMoney(1).Collect();
    Step();
    std::vector<std::string> playing;
    // Unlike the popup search, this one doesn't ask for inactive objects, so a burst that was
    // hidden along with its pickup would be missing from the list.
    for (const Ref<ParticleSystem>& system : Scene::FindComponents<ParticleSystem>()) {
        if (system->IsPlaying()) playing.push_back(system->GetSceneObject().Name());
    }
    // The plain coin plays its Sparks alone; the treasure plays its Sparks and also the Confetti
    // inside its group, which makes three.
    EXPECT_THAT(playing, UnorderedElementsAre("Sparks", "Sparks", "Confetti"));
    EXPECT_FALSE(PlacedMoney(1).GetSceneObject().IsActiveSelf());
}

// A reward is seen to reach the balance: its coins leave its place on the screen for the heads-up display's balance,
// whatever other coin display the scene holds, and that balance punches as each lands.
TEST_F(MoneyTest, CoinsFlyFromTheirPlaceInTheWorldIntoTheBalanceOfTheHeadsUpDisplay) {
    // A second coin display outside the heads-up display, there to be passed over: a flight that
    // took the first one it found could end up here.
    Spawn(R"({"Canvas": {}, "children": {"Elsewhere": {"RectTransform": {}, "CoinExtension": {}}}})");
    // Must be set before `PlayLevel`, which copies it into the flow when it boots.
    hud = R"({"GameHud": {"_extensions": ["#Coins"]}, "Canvas": {"sortingOrder": 10}, "children": {"Coins": {
        "RectTransform": {"anchor": "TopRight", "size": [100, 40], "position": [-60, -30]},
        "CoinExtension": {"punch": "#Punch"},
        "children": {"Punch": {"BasicReusableItem": {"mainObject": "#Punch/Shown"}, "children": {"Shown": {}}}}}}})";
    Assets().AddText("test/flight", R"({"CoinFlight": {"flight": "#Sky"}, "children": {"Sky": {
        "Canvas": {"sortingOrder": 20},
        "BurstFlight": {"image": "#Sky/Coin", "count": 3, "burstTime": 0.2, "flightTime": 0.3, "stagger": 0.1},
        "children": {"Coin": {"RectTransform": {"size": 30}}}}}})");
    Spawn<Camera>(R"({"Camera": {}, "position": [0, 0, -10]})");
    PlayLevel(R"("fly": {"type": "PrefabSpawnerComponent", "res": "test/flight", "position": [2, 1, 0]})");
    Farlisk::CoinFlight& flight = *Scene::FindComponent<Farlisk::CoinFlight>();
    const auto balance = Flow().CurrentHud()->GetExtension<HyperCasualSetup::UI::CoinExtension>();
    ASSERT_EQ(flight.BalanceInView(), balance);

    flight.Play();
    EXPECT_TRUE(flight.IsActive());
    // Taken before any time passes, while the first coin is still at the point it sets out from.
    const Vector2 start = Camera::Main()->WorldToScreenPoint(flight.GetTransform().Position()).XY();
    const Ref<Transform> sky = flight.flight->GetTransform();
    // Child 0 of the sky is the Coin that the template itself declares, so child 1 is the first
    // coin added for the flight.
    EXPECT_THAT(sky->GetChild(1).Position().XY(), Korvel::Testing::IsNear(start))
        << "Its first coin sets out from its place.";
    // Burst and flight take 0.2 + 0.3 seconds, and two further coins at 0.1 each bring the last
    // one in by 0.7, so one second covers them all.
    RunFor(1);
    EXPECT_FALSE(flight.IsActive());
    // The run id goes up with each play, so 3 means one punch for each of the three coins.
    EXPECT_EQ(balance->punch->RunId(), 3);
}

TEST_F(MoneyTest, MagnetBulletsPullLevelEndMoneyOnceTheRunnerHasEnoughBatteries) {
    PlayLevel(R"("end": {"type": "FakeLevelEnd"}, )" + MoneyAt("coin", "test/endcoin", 8, true));
    // At speed 30 a bullet passes the coin at z = 8 within 0.3 seconds. It is therefore beyond it
    // but still flying at the 0.5 second check, and has expired after the next half second, which
    // leaves no old bullet in the later counts.
    TheGun().GetBulletData()->SetLifetime(0.8f);
    TheGun().Fire();
    RunFor(0.5f);
    EXPECT_EQ(FlyingBullets(), 1u) << "Before the level end, bullets pass through.";
    RunFor(0.5f);

    Send(End(), 0);
    EXPECT_TRUE(PlacedMoney().isLevelEndActivated);
    // This runs for 0.5 seconds, less than the bullet's 0.8 second lifetime, so the bullet can be
    // gone only because the pickup stopped it.
    Fire();
    EXPECT_EQ(FlyingBullets(), 0u) << "The bullet stops at the pickup.";
    EXPECT_TRUE(PlacedMoney().GetSceneObject().IsActiveSelf()) << "Too few batteries to pull it.";

    // Exactly the required 2, so the requirement is met by reaching it, not only by exceeding it.
    ThePlayer().totalBatteryLevel = 2;
    // About a quarter of a second of flight plus 0.2 and 0.3 for the two moves ends inside the one
    // second.
    Fire(1);
    EXPECT_TRUE(PlacedMoney().IsCollected());
    EXPECT_NEAR(PlacedMoney().GetTransform().Position().z, 1, 1e-3f) << "It lands at the pull target.";
    EXPECT_FLOAT_EQ(Coins(), 4);
}

TEST_F(MoneyTest, LevelEndMoneyDriftsBackToTheLineThatCollectsIt) {
    PlayLevel(R"("end": {"type": "FakeLevelEnd"},
                 "line": {"type": "PrefabSpawnerComponent", "res": "test/line", "position": [0, 0, 4]}, )" +
              MoneyAt("coin", "test/endcoin", 8, true));
    // Set before the first wait, so that the pickup staying at 8 is due to the level end not
    // having come rather than to a lack of speed.
    PlacedMoney().speed = 4;
    RunFor(0.5f);
    EXPECT_NEAR(PlacedMoney().GetTransform().Position().z, 8, 1e-4f) << "It waits for the level end.";
    Send(End(), 0);
    RunFor(0.5f);
    // Half a second at speed 4 takes it from 8 to 6; the tolerance allows for a step more or less.
    EXPECT_NEAR(PlacedMoney().GetTransform().Position().z, 6, 0.1f);
    // The line's box reaches to z = 4.5 and the coin's radius is 0.5, so they touch when the coin
    // is at 5, 0.75 seconds after the level end.
    RunFor(1);
    EXPECT_TRUE(PlacedMoney().IsCollected());
    EXPECT_FLOAT_EQ(Coins(), 4);
}

TEST_F(MoneyTest, AtTheFallLineLevelEndMoneyStopsAndDropsAsABody) {
    PlayLevel(R"("end": {"type": "FakeLevelEnd"},
                 "edge": {"type": "PrefabSpawnerComponent", "res": "test/edge", "position": [0, 0, 6]}, )" +
              MoneyAt("coin", "test/endcoin", 8, true));
    Money& money = PlacedMoney();
    money.speed = 4;
    money.fallTarget = {0, -3, 2};
    Send(End(), 0);
    // The edge's near face is at 6.5, so the coin touches it at z = 7, a quarter of a second into
    // its drift.
    ASSERT_TRUE(RunUntil([&] { return money.IsStopped(); }, 2));
    // The template makes the body kinematic, so this can be false only because the fall released
    // it to the physics.
    EXPECT_FALSE(money.GetComponent<RigidBody>()->IsKinematic());
    EXPECT_FALSE(money.IsCollected());
    RunFor(0.7f);
    // Only z is checked, and loosely, as a body that is no longer kinematic needn't come to rest
    // exactly on the target.
    EXPECT_NEAR(money.GetTransform().Position().z, 2, 0.3f) << "It jumps towards its fall target.";
}

// The chest is the end's goal: once opened it stays in view, open, after the treasure has paid and hidden.
TEST_F(MoneyTest, TheOpenedChestStaysWhereItOpenedAfterTheTreasurePays) {
    Assets().AddText("test/chest", R"({"Money": {"money": 10, "isTreasure": true, "treasurePlayDelay": 0.5,
                                               "treasureAnimator": "#Chest"},
                                      "RigidBody": {"isKinematic": true},
                                      "children": {"Chest": {"Animator": {}, "position": [0, 0.5, 0]}}})");
    PlayLevel(R"("end": {"type": "FakeLevelEnd"}, )" + MoneyAt("treasure", "test/chest", 20, true));
    Money& treasure = PlacedMoney();
    // Looked up before the treasure plays, while the chest is still its child; the reference stays
    // usable wherever the chest goes afterwards.
    const Ref<Transform> chest = treasure.GetTransform().Find("Chest");
    ASSERT_TRUE(chest);
    const Vector3 opened = chest->Position();
    treasure.PlayTreasure();
    RunFor(1);
    ASSERT_EQ(End().finishes, 1);
    EXPECT_FALSE(treasure.GetSceneObject().IsActiveSelf());
    // An object is active in the hierarchy only if its parents are too, so the chest must have
    // left the hidden treasure. The position check then shows that it didn't move on leaving.
    EXPECT_TRUE(chest->GetSceneObject().IsActiveInHierarchy());
    EXPECT_EQ(chest->Position(), opened);
}

TEST_F(MoneyTest, TheTreasureEndsTheLevelOnce) {
    PlayLevel(R"("end": {"type": "FakeLevelEnd"}, )" + MoneyAt("treasure", "test/treasure", 20, true) + ", " +
              MoneyAt("coin", "test/coin", 30, false));
    MoneyComponentData& treasure = Placed<MoneyComponentData>(0);
    // Sends the other pickup's body. The second that follows is twice the treasure's 0.5 second
    // delay, so a wrongly started treasure would have finished by the check.
    Send(treasure, MoneyComponentData::TreasureReached, PlacedMoney(1).GetComponent<RigidBody>());
    RunFor(1);
    EXPECT_EQ(End().finishes, 0) << "Only the treasure's own body reaches it.";

    const Ref<RigidBody> body = PlacedMoney(0).GetComponent<RigidBody>();
    Send(treasure, MoneyComponentData::TreasureReached, body);
    RunFor(0.25f);
    // Sent again halfway through the delay. The counts of 1 and the balance of 10 below show that
    // this neither starts a second payment nor ends the level twice.
    Send(treasure, MoneyComponentData::TreasureReached, body);
    EXPECT_EQ(End().finishes, 0) << "The treasure plays before it pays.";
    RunFor(1);
    EXPECT_EQ(End().finishes, 1);
    EXPECT_EQ(End().menusDisabled, 1);
    EXPECT_EQ(End().pieces, 1);
    EXPECT_FLOAT_EQ(Coins(), 10);
}

}  // namespace
}  // namespace Korvel::Shooter::Testing
