/*
 * Plays small shooter levels built from JSON assets and checks how battery groups that meet a gate
 * become a merged battery level, and what the factory behind the gate makes of that level. The
 * fixture's constructor registers the shared assets. PlayFactory then starts a level with a group,
 * a gate and a factory in a row, while EnterCables starts a lone factory and supplies the merged
 * level by hand. A test then moves an object, steps time and reads the result from scene objects.
 * The expected values follow from the numbers in the assets, so the two have to change together.
 */
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/reuse/a_reusable_item.h"
#include "game/shooter/batteries/battery_component.h"
#include "game/shooter/factory/battery_factory.h"
#include "game/shooter/factory/battery_factory_gate.h"
#include "game/shooter/factory/battery_factory_menu.h"
#include "game/shooter/factory/factory_cable.h"
#include "game/shooter/factory/factory_charger.h"
#include "game/shooter/factory/factory_tally.h"
#include "game/shooter/game/game_component.h"
#include "game/shooter/money/money.h"
#include "game/shooter/player/gun.h"
#include "game/shooter_level_test.h"

namespace Korvel::Shooter {
namespace {

using Testing::IsWithin;

/// A level with a battery group, the factory gate at z 18 and the factory from z 19 to 29 behind it.
class FactoryTest : public Testing::ShooterLevelTest {
protected:
    FactoryTest() {
        AddKind<Testing::Probe>("Probe");
        // A reference such as "#Touch" names another object of the same asset, and "." names the
        // object itself. Renaming a child therefore means changing each reference to it, and each
        // Find in the tests that spells its name.
        Assets().AddText("factory/battery", R"({"position": [0, 0.5, 0], "Battery": {"playerTrigger": "#Touch"},
            "children": {"Touch": {"BoxCollider": {"isTrigger": true, "size": [1, 3, 1]}, "TriggerCallbacks": {}}}})");
        // _mergeLevels holds the points that a group brings to the gate, by the group's level: 2
        // at level 0 and 3 at level 1. The tests build on both: a level-1 group alone meets the
        // gate's first requirement of 3, and a level-0 group after it makes 5.
        Assets().AddText("factory/group", R"({"tag": "BatteryController", "BoxCollider": {"isTrigger": true},
            "BatteryController": {"_levelRequirements": [10, 10], "_mergeLevels": [2, 3], "_maxLevel": 1,
                                  "_batteries": [{"battery": "#Cell0"}, {"battery": "#Cell1"}],
                                  "_offsetVector": [0, 0, 6]},
            "children": {"Cell0": {"template": "factory/battery"}, "Cell1": {"template": "factory/battery"}}})");
        // The laser box is what the cables sense; PutLaser spawns one with the same tag and size
        // but no battery around it. The whole cell starts inactive.
        Assets().AddText("factory/cell", R"({"active": false,
            "children": {"Laser": {"tag": "BatteryLaser", "BoxCollider": {"isTrigger": true, "size": 0.5}}}})");
        std::string stations;
        for (int i = 0; i < 4; ++i) {
            // The pieces end up in a JSON array, so a comma goes before each entry but the first.
            // For i = 1 the entry points at S1 and lists its models S1/M1 and S1/M2, weakest
            // first.
            stations += fmt::format(R"({}{{"transformPoint": "#S{}", "models": ["#S{}/M1", "#S{}/M2"]}})",
                                    i ? ", " : "", i, i, i);
        }
        // This text passes through fmt::format, so a doubled brace comes out as one, and the
        // single {} after _chargerStationPoints takes the stations. The requirements are the cost
        // of each step, not running totals: level 2 takes 3 points and level 3 takes 3 + 5 = 8. At
        // merged level 2 the player holds the achievedModel of the second entry, Cell2.
        Assets().AddText("factory/gate", fmt::format(R"({{
            "BatteryFactoryGate": {{"_mergeRequirements": [
                    {{"requirement": 3, "achievedModel": "#Cell1", "gateModel": "#Face1"}},
                    {{"requirement": 5, "achievedModel": "#Cell2", "gateModel": "#Face2"}},
                    {{"requirement": 8, "achievedModel": "#Cell3", "gateModel": "#Face3"}}],
                "_progressBarImage": "#Bar", "_mergeLevelText": "#Label", "_factoryCharger": "#Rack"}},
            "BoxCollider": {{"isTrigger": true, "center": [0, 1.5, 0], "size": [8, 3, 1]}},
            "children": {{"Cell1": {{"template": "factory/cell"}}, "Cell2": {{"template": "factory/cell"}},
                "Cell3": {{"template": "factory/cell"}}, "Face1": {{}}, "Face2": {{}}, "Face3": {{}},
                "Bar": {{"Image": {{}}}}, "Label": {{"Text": {{}}}},
                "Rack": {{"FactoryCharger": {{"_chargerStationPoints": [{}]}}, "children": {{
                    "S0": {{"children": {{"M1": {{}}, "M2": {{}}}}}}, "S1": {{"children": {{"M1": {{}}, "M2": {{}}}}}},
                    "S2": {{"children": {{"M1": {{}}, "M2": {{}}}}}}, "S3": {{"children": {{"M1": {{}}, "M2": {{}}}}}}}}}}}}}})",
                                                     stations));
        // Worth 2, the figure behind both the tally's "+2" and the score earned in the full run.
        Assets().AddText("factory/coin", R"({"tag": "Money", "Money": {"money": 2}, "RigidBody": {"isKinematic": true},
                                            "SphereCollider": {"isTrigger": true, "radius": 0.3}})");
        Assets().AddText("factory/menu", R"({
            "BatteryFactoryMenu": {"_damageIndicator": "#Warning", "_speedbarFg": "#Bar", "_hurtParticle": "#Hurt"},
            "children": {"Warning": {"DamageIndicator": {"_damageIndicator": "#Sign"}, "children": {"Sign": {}}},
                         "Bar": {"Image": {}},
                         "Hurt": {"ClipPlayer": {}, "AnimationReusable": {"animation": ".", "loopClip": "factory/crackle"}}}})");
        Assets().AddText("factory/crackle", R"({"type": "AnimationClip", "length": 0.2, "loop": true, "tracks": {}})");
        Assets().AddText("factory/tally", R"({
            "FactoryTally": {"_cardTitle": "#Title", "_cardAmount": "#Amount",
                             "_cardReason": "#Reason", "showSeconds": 2},
            "children": {"Title": {"Text": {}}, "Amount": {"Text": {}}, "Reason": {"Text": {}}}})");
        std::string cables;
        // Places the cables at 3 times their requirement along x: 3, 6 and 9. The gaps let
        // PutLaser rest in one cable without touching its neighbours. The requirement is also part
        // of the spark's name, which is how a test finds it.
        for (int requirement = 1; requirement <= 3; ++requirement) {
            cables += fmt::format(R"({}"Cable{}": {{"position": [{}, 1.5, 0], "BoxCollider": {{"isTrigger": true}},
                "FactoryCable": {{"requirement": {}, "shortcutSprite": "#Spark{}"}},
                "children": {{"Spark{}": {{"active": false}}}}}})",
                                  requirement > 1 ? ", " : "", requirement, 3 * requirement, requirement, requirement,
                                  requirement);
        }
        // The tests enter this factory at merged level 2 and see the figures of the second _datas
        // entry. A tick takes progressSpeed times speedMultiplier, 0.5 * 2 = 1 s, and adds
        // progressIncrease in hundredths of the bar, so 5 gives 0.05. The band names no coin
        // prefab, so these tests can watch the bar alone.
        Assets().AddText("factory/cables", fmt::format(R"({{
            "BatteryFactory": {{"_datas": [{{}}, {{"progressSpeed": 0.5, "progressIncrease": 5, "reverProgressSpeed": 0.5,
                                                "revertProgressDecrease": 1}}],
                "moneyPercentages": [{{"percentage": 1, "speedMultiplier": 2}}],
                "_batteryFactoryMenuRef": "factory/menu", "_tallyRef": "factory/tally", "_cablesParent": "#Cables"}},
            "BoxCollider": {{"isTrigger": true, "size": [20, 3, 3]}},
            "children": {{"Cables": {{"children": {{{}}}}}}}}})",
                                                       cables));
        // With the factory at z 24 the cable spans z 20 to 28. At characterSpeed 5 a laser 0.5
        // deep touches it for about (8 + 0.5) / 5 = 1.7 s, which holds one interval of 0.9 s but
        // not two. The full run expects exactly one coin, so the cable's length, the speed and the
        // interval can't be changed one by one.
        Assets().AddText("factory/hall", R"({
            "BatteryFactory": {"_datas": [{}, {"progressSpeed": 0.9, "progressIncrease": 20, "reverProgressSpeed": 0.5,
                                               "revertProgressDecrease": 10}],
                "moneyPercentages": [{"moneyPrefab": "factory/coin", "percentage": 1}],
                "characterSpeed": 5, "_batteryFactoryMenuRef": "factory/menu", "_tallyRef": "factory/tally",
                "_cablesParent": "#Cables",
                "_moneySpawnPoint": "#Spout"},
            "BoxCollider": {"isTrigger": true, "center": [0, 1.5, 0], "size": [8, 3, 10]},
            "children": {"Spout": {"position": [0, 2, 5]}, "Cables": {"children": {
                "Cable": {"position": [0, 1.5, 0], "FactoryCable": {"requirement": 1},
                          "BoxCollider": {"isTrigger": true, "size": [2, 2, 8]}}}}}})");
    }

    /// The factory and its gate, a group of `level` at z 5 and `components`.
    void PlayFactory(int level, std::string_view components = "") {
        // The extra components land inside a JSON object, so the joining comma is added only when
        // there are some. The factory's connection finds the gate by its component name, so that
        // name has to match the key above it.
        PlayShooter(fmt::format(R"("battery": {{"type": "BatteryComponent", "res": "factory/group",
                                                "roadElementData": ["road", 0, 0.5], "_batteryData": {{"level": {}}}}},
                                   "gate": {{"type": "BatteryFactoryGateComponent", "res": "factory/gate",
                                             "position": [0, 0, 18]}},
                                   "factory": {{"type": "BatteryFactoryComponent", "res": "factory/hall",
                                                "position": [0, 0, 24], "offset": 10, "connections": "0 -> gate.0"}}{}{})",
                                level, components.empty() ? "" : ", ", components),
                    4);
    }

    /// A factory at z 24 with cables that need levels 1, 2 and 3 at x 3, 6 and 9, entered at merged level 2.
    void EnterCables() {
        PlayShooter(
            R"("factory": {"type": "BatteryFactoryComponent", "res": "factory/cables", "position": [0, 0, 24]})", 4);
        // With the runner switched off he can't drive into the factory and begin a visit of his
        // own; the entry below is then the only one.
        Runner().SetEnabled(false);
        RunFor(0.05f);
        // No gate exists in this level to report the merged level, so it is handed over here,
        // ahead of the entry. The cables are measured against it: at 2, requirements 1 and 2
        // produce and 3 is a shortcut.
        Factory().OnMergeLevelChanged(2);
        Factory().OnPlayerEntered();
    }
    // The cables are listed from requirement 1 upwards, so requirement 3 is index 2.
    FactoryCable& Cable(int requirement) const { return *Factory().Cables().at(requirement - 1); }
    /// Moves a laser there, which it reaches in the next physics step.
    void PutLaser(Vector3 position) {
        // The laser is spawned on first use and only moved after that. A Ref reads as false once
        // its object is destroyed, so a call after that would spawn a new laser.
        if (!_laser) _laser = Spawn(R"({"tag": "BatteryLaser", "BoxCollider": {"isTrigger": true, "size": 0.5}})");
        _laser->GetTransform().SetPosition(position);
    }
    bool Warned() const {
        return Factory().Menu()->GetTransform().Find("Warning/Sign")->GetSceneObject().IsActiveSelf();
    }
    std::string TallyText(std::string_view name) const {
        return Factory().Tally()->GetTransform().Find(name)->GetComponent<UI::Text>()->GetText();
    }
    // Reports the end of a contact with the runner's Body straight to the factory, so a visit can
    // end without him driving out.
    void LeaveFactory() { Factory().OnTriggerEnded(*Runner().GetTransform().Find("Body")->GetComponent<Collider>()); }
    // Returned as its base type for the sake of IsActive and RunId; a RunId that stays the same
    // shows that the effect went on without a restart.
    AReusableItem& Sparks() const {
        return *Factory().Menu()->GetTransform().Find("Hurt")->GetComponent<AReusableItem>();
    }

    BatteryFactoryGate& Gate() const { return *Placed<BatteryFactoryGateComponentData>().Gate; }
    BatteryFactory& Factory() const { return *Placed<BatteryFactoryComponentData>().Factory; }
    BatteryController& Group() const { return *Placed<BatteryComponentData>().BatteryControllerInstance(); }
    UI::Image& Bar() const { return *Gate().GetTransform().Find("Bar")->GetComponent<UI::Image>(); }
    std::string Label() const { return Gate().GetTransform().Find("Label")->GetComponent<UI::Text>()->GetText(); }
    float Earned() const { return GameComponent::GetForPlayer(*player)->LevelScore(); }

private:
    Ref<SceneObject> _laser;
};

TEST_F(FactoryTest, TheGateTurnsMergePointsIntoLevelsThatStayAtTheLast) {
    PlayFactory(0);
    // The totals lie on both sides of each step: 2 is still level 1 and 3 begins level 2, while 7
    // is one short of 3 + 5 and 8 begins level 3. At 16 the third requirement is paid as well, yet
    // the level stays at 3.
    const std::vector<std::pair<int, int>> levelsByTotal{{0, 1}, {2, 1}, {3, 2}, {7, 2}, {8, 3}, {16, 3}};
    for (const auto& [total, level] : levelsByTotal) {
        EXPECT_EQ(Gate().GetRequirementIndex(total) + 1, level) << "for " << total << " points";
    }
    // The argument counts entries: 2 sums the first two requirements, 3 + 5, and leaves out the
    // third.
    EXPECT_EQ(Gate().GetTotalReqUntil(2), 8);
}

TEST_F(FactoryTest, EachGroupAddsItsPointsAndTheBarShowsTheCurrentLevel) {
    PlayFactory(1);
    // The runner stands still, so the groups reach the gate only when the test puts them there.
    Runner().SetEnabled(false);
    RunFor(0.05f);
    Transform& rack = *Gate().GetTransform().Find("Rack");
    BatteryController& first = Group();
    first.GetTransform().SetPosition({0, 0, 18});
    RunFor(0.05f);
    EXPECT_EQ(Gate().MergeLevel(), 3);
    // Three points pay the first requirement exactly. The bar first shows that step as full and
    // then starts over for the next one, where 0 of 5 points are reached, so it reads 0 half a
    // second later.
    EXPECT_FLOAT_EQ(Bar().fillAmount, 1);
    EXPECT_EQ(Label(), "Battery\nLv.2");
    EXPECT_FALSE(first.GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(rack.Find("S0/M1")->GetSceneObject().IsActiveSelf()) << "A level-1 battery takes the first model.";
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Bar().fillAmount, 0);

    // The copy is made from a group the gate has already switched off, so it has to be activated
    // by hand, after Init has set its level to 0. It starts at z 10, clear of the gate at 18, so
    // moving it there makes a new contact.
    BatteryController& second = *Instantiate(Ref(first), {.position = Vector3(0, 0, 10)});
    second.Init({0});
    second.GetSceneObject().SetActive(true);
    second.GetTransform().SetPosition({0, 0, 18});
    RunFor(0.05f);
    EXPECT_EQ(Gate().MergeLevel(), 5);
    // Of the 5 points, 3 went into the first step. The other 2 count towards the 5 that the next
    // step costs: 2 / 5 = 0.4.
    EXPECT_FLOAT_EQ(Bar().fillAmount, 0.4f);
    EXPECT_EQ(Label(), "Battery\nLv.2");
    EXPECT_TRUE(rack.Find("S1")->GetSceneObject().IsActiveSelf());

    const Ref<Bullet> bullet = Shoot({0, 1, 18}, 1);
    RunFor(0.05f);
    EXPECT_FALSE(bullet->GetSceneObject().IsActiveSelf()) << "The gate stops every bullet.";
}

// The held battery goes only after the frame is drawn; it is hidden at once, so the frame that shows the gun again
// doesn't also show the battery in his hands.
TEST_F(FactoryTest, TheHeldBatteryIsHiddenTheMomentTheGunComesBack) {
    PlayFactory(1);
    ASSERT_TRUE(RunUntil([&] { return Gate().IsPlayerEntered(); }, 6));
    // The group's 3 points make merged level 2, hence Cell2. The Ref is taken before the gun comes
    // back, so the check after it looks at the very same object.
    const Ref<Transform> held = Player().holdBatteryAnchor->Find("Cell2");
    ASSERT_TRUE(held);
    Player().ActivateGun();
    EXPECT_FALSE(held->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Player().GetGun().isActive);
}

TEST_F(FactoryTest, ARunSendsABatteryThroughTheGateAndTheFactoryPaysForThePowerItMakes) {
    PlayFactory(1);
    ASSERT_TRUE(RunUntil([&] { return Gate().IsPlayerEntered(); }, 6));
    EXPECT_EQ(Gate().MergeLevel(), 3) << "The group drove into the gate before the runner.";
    EXPECT_EQ(Player().voltageText->GetText(), "Lv. 2");
    EXPECT_TRUE(Player().holdBatteryAnchor->Find("Cell2"));
    EXPECT_FALSE(Player().GetGun().isActive);

    // The visit has just ended, so the checks below see what the factory leaves behind before the
    // runner has had time to reach the coin.
    ASSERT_TRUE(RunUntil([&] { return !Factory().IsInFactory(); }, 4));
    const std::vector<Ref<Farlisk::Money>> thrown = Scene::FindComponents<Farlisk::Money>();
    ASSERT_EQ(thrown.size(), 1u) << "The laser lay in the cable for one tick.";
    // The tick raised the bar by 0.2, and the drain clock, which holds while the cable produces, then took 0.1.
    EXPECT_FLOAT_EQ(Factory().Menu()->CurrentPercentage(), 0.1f);
    EXPECT_EQ(thrown[0]->GetTransform().LocalScale(), Vector3::One() * 0.5f);
    EXPECT_FALSE(Factory().GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Player().GetGun().isActive);
    EXPECT_FALSE(Player().holdBatteryAnchor->Find("Cell2"));

    // The coin lies ahead on the road, where the runner picks it up; the tally counts it only then.
    EXPECT_THAT(thrown[0]->GetTransform().Position(), IsWithin(Vector3(0, 0.3f, 34), 0.5f));
    EXPECT_EQ(TallyText("Title"), "Lv. 2 battery made");
    EXPECT_EQ(TallyText("Amount"), "+0");
    ASSERT_TRUE(RunUntil([&] { return thrown[0]->IsCollected(); }, 3));
    EXPECT_FLOAT_EQ(Earned(), 2);

    // The tally names the battery and what reached the balance, then goes away.
    RunFor(0.05f);
    EXPECT_EQ(TallyText("Amount"), "+2");
    // A reason belongs to a visit that made nothing, so its object is off after a visit that paid.
    EXPECT_FALSE(Factory().Tally()->GetTransform().Find("Reason")->GetSceneObject().IsActiveSelf());
    RunFor(2);
    EXPECT_FALSE(Factory().Tally()->GetSceneObject().IsActiveSelf());
}

TEST_F(FactoryTest, AVisitThatMakesNothingSaysWhy) {
    struct Case {
        Vector3 laser;
        std::string_view reason;
    };
    // Merged level 2: the laser rests in the cable that needs 3, or clear of every cable.
    const Case cases[] = {{{9, 1.5f, 24}, "Lv. 2 is too weak for LV3"},
                          {{0, 1.5f, 0}, "Steer the battery onto a cable"}};
    // Each case plays a new level, so the visit starts with an empty bar and an empty tally.
    for (const Case& each : cases) {
        EnterCables();
        PutLaser(each.laser);
        // Ten frames of 0.125 s are 1.25 s, more than the 1 s that a producing cable needs for a
        // tick. A count of 0 therefore means that no cable produced, not that the time was too
        // short.
        Step(10, 0.125f);
        LeaveFactory();
        EXPECT_EQ(Factory().Tally()->Made(), 0);
        EXPECT_EQ(TallyText("Title"), "NOTHING MADE");
        EXPECT_EQ(TallyText("Reason"), each.reason);
    }
}

TEST_F(FactoryTest, CablesWithinTheBatterysLevelProduceAndTheOthersSparkAsShortcuts) {
    EnterCables();
    EXPECT_FALSE(Cable(2).GetTransform().Find("Spark2")->GetSceneObject().IsActiveSelf());
    // Equality is enough to produce: level 2 serves requirement 2, and only requirement 3 lies
    // above it. The spark marks the shortcut from the entry on, before a laser touches it.
    EXPECT_TRUE(Cable(3).GetTransform().Find("Spark3")->GetSceneObject().IsActiveSelf());

    // The first touch of a shortcut only warns; its sparks begin with the next step.
    PutLaser({9, 1.5f, 24});
    Step(1, 0.021f);
    EXPECT_TRUE(Warned());
    EXPECT_FALSE(Sparks().IsActive());
    Step(1, 0.021f);
    EXPECT_TRUE(Sparks().IsActive());
    EXPECT_FALSE(Cable(3).isPlayerInCable);
    const int sparking = Sparks().RunId();
    Step(3, 0.021f);
    EXPECT_EQ(Sparks().RunId(), sparking) << "Sparks that show go on, and don't start over.";

    // The laser goes straight from the shortcut to a producing cable, and one step has to clear
    // both the warning and the sparks.
    PutLaser({6, 1.5f, 24});
    Step(1, 0.021f);
    EXPECT_TRUE(Cable(2).isPlayerInCable);
    EXPECT_FALSE(Warned());
    EXPECT_FALSE(Sparks().IsActive());
}

TEST_F(FactoryTest, ACableTicksOnItsBandsSlowerClockAndTheBarDrainsWhileNoCableProduces) {
    EnterCables();
    // 0.125 is a power of two, so the frame times add up without rounding and eight of them are
    // exactly 1 s. With a length such as 0.1 the strict comparison could tip either way.
    PutLaser({3, 1.5f, 24});
    // 0.5 s times the band's 2, counted strictly: the ninth frame of 0.125 s.
    Step(8, 0.125f);
    EXPECT_FLOAT_EQ(Factory().Menu()->CurrentPercentage(), 0);
    Step(1, 0.125f);
    EXPECT_FLOAT_EQ(Factory().Menu()->CurrentPercentage(), 0.05f);
    Step(9, 0.125f);
    EXPECT_FLOAT_EQ(Factory().Menu()->CurrentPercentage(), 0.1f);

    // The drain has its own 0.5 s clock, strict as well: four frames only equal it, so the bar
    // holds. It passes on the fifth frame, and three times within all 16, each time taking a
    // hundredth: 0.1 - 3 * 0.01 = 0.07.
    PutLaser({0, 1.5f, 0});
    Step(4, 0.125f);
    EXPECT_FLOAT_EQ(Factory().Menu()->CurrentPercentage(), 0.1f);
    Step(12, 0.125f);
    EXPECT_NEAR(Factory().Menu()->CurrentPercentage(), 0.07f, 1e-6f) << "Three drain steps in 2 s.";
}

TEST_F(FactoryTest, OnlyARunnerThatEnteredCanLeave) {
    EnterCables();
    LeaveFactory();
    EXPECT_FALSE(Factory().GetSceneObject().IsActiveSelf());

    // The second level gets the same contact end but no entry before it. The factory stays on, and
    // it has no menu, because a visit is what creates one.
    PlayShooter(R"("factory": {"type": "BatteryFactoryComponent", "res": "factory/cables", "position": [0, 0, 24]})");
    Factory().OnTriggerEnded(*Runner().GetTransform().Find("Body")->GetComponent<Collider>());
    EXPECT_TRUE(Factory().GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(Factory().Menu());
}

TEST(FactoryParts, TheBarsValuePicksItsBandAndAFullBarTheLast) {
    // A band's percentage is its upper end, and a value has to lie below it: 0.29 is in the first
    // band, 0.3 already in the second. A value of 1 lies below none of them and gets the last.
    std::vector<MoneyPercentageData> bands(3);
    bands[0].percentage = 0.3f;
    bands[1].percentage = 0.6f;
    bands[2].percentage = 1;
    const std::vector<std::pair<float, int>> bandByValue{{0, 0}, {0.29f, 0}, {0.3f, 1}, {0.95f, 2}, {1, 2}};
    for (const auto& [value, band] : bandByValue) {
        // Comparing addresses proves that the result is a reference into the caller's vector, so
        // it is valid only as long as that vector is left alone.
        EXPECT_EQ(&SelectMoneyBand(bands, value), &bands[band]) << "for " << value;
    }
    // An empty list has no last band to fall back on, so the call throws.
    EXPECT_THROW(SelectMoneyBand({}, 0.5f), std::logic_error);
}

TEST_F(FactoryTest, TheRackFillsAStationPerBatteryAndEmptiesOnItsLast) {
    PlayFactory(0);
    FactoryCharger& rack = *Gate().GetTransform().Find("Rack")->GetComponent<FactoryCharger>();
    Transform& stations = rack.GetTransform();
    // The three calls fill S0, S1 and S2 in turn, which puts level 3 on S1 and level 0 on S2. A
    // station has two models, so the level is brought into the range 1 to 2 before it picks one.
    for (const int level : {1, 3, 0}) rack.Next(level);
    EXPECT_TRUE(stations.Find("S1/M2")->GetSceneObject().IsActiveSelf()) << "A level above the models takes the last.";
    EXPECT_TRUE(stations.Find("S2/M1")->GetSceneObject().IsActiveSelf()) << "A level below 1 takes the first.";
    EXPECT_EQ(rack.Current(), 3);
    // This battery takes the fourth and last station. The same call empties the rack: the count
    // goes back to 0 and all stations are switched off.
    rack.Next(1);
    EXPECT_EQ(rack.Current(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(stations.Find(fmt::format("S{}", i))->GetSceneObject().IsActiveSelf());
}

TEST_F(FactoryTest, ThePointerReadsBackItsValueAndEachBandsMarkerSitsWhereTheBandBegins) {
    Assets().AddText("factory/marker", R"({"BatteryFactoryMenuMoneySprite": {"money": "#Sprite"},
                                          "children": {"Sprite": {"Image": {}}}})");
    const auto menu = Spawn<BatteryFactoryMenu>(R"({"BatteryFactoryMenu": {"_arrowPercentage": "#Arrow",
            "_speedbarBg": "#Back", "_damageIndicator": "#Warning", "spritePrefab": "factory/marker"},
        "children": {"Arrow": {"ArrowPercentage": {"_arrowTransform": "#Pointer", "_percentageText": "#Pointer",
                                                   "prefix": "%", "heightMin": 100, "heightMax": 500},
                               "children": {"Pointer": {"RectTransform": {}, "Text": {}}}},
                     "Back": {"Image": {}}, "Warning": {"DamageIndicator": {}}}})");
    // Init needs a player, and a level that holds nothing but a Probe provides one.
    PlayShooter(R"("none": {"type": "Probe"})");
    std::vector<MoneyPercentageData> bands(2);
    bands[0].percentage = 0.25f;
    bands[1].percentage = 1;
    menu->Init(*player, bands);

    // The text is the prefix and the percentage with one decimal, so 0.375 reads "%37.5". Values
    // above 1 are cut to 1, which is why 2 reads as 100.0 below.
    menu->FillPercentage(0.375f);
    const ArrowPercentage& arrow = *menu->GetTransform().Find("Arrow")->GetComponent<ArrowPercentage>();
    EXPECT_FLOAT_EQ(arrow.Percentage(), 0.375f);
    EXPECT_EQ(menu->GetTransform().Find("Arrow/Pointer")->GetComponent<UI::Text>()->GetText(), "%37.5");
    menu->FillPercentage(2);
    EXPECT_FLOAT_EQ(arrow.Percentage(), 1);
    EXPECT_EQ(menu->GetTransform().Find("Arrow/Pointer")->GetComponent<UI::Text>()->GetText(), "%100.0");

    const std::vector<Ref<BatteryFactoryMenuMoneySprite>> markers =
        menu->GetSceneObject().GetComponentsInChildren<BatteryFactoryMenuMoneySprite>();
    ASSERT_EQ(markers.size(), 2u);
    // A marker sits where its band begins, which is the end of the band before it. The first
    // begins at 0 and lands on heightMin, 100; the second begins at 0.25 and lands on 100 + 0.25 *
    // (500 - 100) = 200.
    EXPECT_FLOAT_EQ(UI::RectTransform::Of(*markers[0]).AnchoredPosition().x, 100);
    EXPECT_FLOAT_EQ(UI::RectTransform::Of(*markers[1]).AnchoredPosition().x, 200);
}

}  // namespace
}  // namespace Korvel::Shooter
