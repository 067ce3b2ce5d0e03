/*
 * Plays a group of two chargeable batteries beside a road and checks how bullets fill it, when its
 * level rises and what the runner's touch does to it. The fixture's constructor registers the
 * templates, PlayGroup then starts a level with one group wired to a probe, and the tests advance
 * time in measured spans. Tests that charge an undisturbed group disable the runner first; the
 * others leave him running until he touches it.
 */
#include "game/shooter/batteries/battery.h"

#include "engine/ui/text/text.h"
#include "game/shooter/batteries/battery_component.h"
#include "game/shooter_level_test.h"

namespace Korvel::Shooter {
namespace {

using Testing::IsWithin;
using Testing::Probe;

class BatteryTest : public Testing::ShooterLevelTest {
protected:
    BatteryTest() {
        AddKind<Probe>("Probe");
        Assets().AddText("battery/cell", R"({"position": [0, 0.5, 0],
            "Battery": {"playerTrigger": "#Touch", "_levelUpDelay": 0.5, "_batteryInsideTransform": "#Inside"},
            "BoxCollider": {"isTrigger": true},
            "children": {"Touch": {"BoxCollider": {"isTrigger": true, "size": [1, 3, 1]}, "TriggerCallbacks": {}},
                         "Inside": {}}})");
        // There are three requirements but only two batteries to show, so level 2 is the last
        // level and shares the visual of level 1.
        Assets().AddText("battery/group", R"({"tag": "BatteryController", "BoxCollider": {"isTrigger": true},
            "BatteryController": {"_maxLevel": 1, "_levelRequirements": [10, 10, 6], "_mergeLevels": [1, 3, 5],
                "_batteries": [{"battery": "#L0"}, {"battery": "#L1", "sendedVisual": "#Sent"}],
                "_offsetVector": [0, 0, 4], "_jumpTarget": [3, 1, 0], "_jumpPow": 1, "_jumpDuration": 0.5,
                "_collider": ".", "_levelText": "#Label"},
            "children": {"L0": {"template": "battery/cell"}, "L1": {"template": "battery/cell"},
                         "Sent": {"active": false, "MeshRenderer": {}}, "Label": {"Text": {}}}})");
    }

    /// A group of `level` at `x` beside the road's middle, halfway along its first piece.
    BatteryController& PlayGroup(int level, float x = 0) {
        // The format arguments follow the order of the placeholders, position first and level
        // second. The group's output 0 goes to input 1 of the probe, so one sending appears there
        // as a single 1.
        PlayShooter(fmt::format(R"("battery": {{"type": "BatteryComponent", "res": "battery/group",
                                                "roadElementData": ["road", 0, 0.5], "position": [{}, 0, 0],
                                                "_batteryData": {{"level": {}}}, "connections": "0 -> sent.1"}},
                                   "sent": {{"type": "Probe"}})",
                                x, level));
        return *Placed<BatteryComponentData>().BatteryControllerInstance();
    }

    /// Keeps the runner where it is.
    void HoldRunner() { Runner().SetEnabled(false); }

    static std::string Label(const BatteryController& group) {
        return group.GetTransform().Find("Label")->GetComponent<UI::Text>()->GetText();
    }
};

TEST_F(BatteryTest, BulletsChargeByWholePointsAndTheFullBatteryLevelsUpAfterItsDelay) {
    BatteryController& group = PlayGroup(0);
    HoldRunner();
    const Ref<Battery> empty = group.CurrentBattery();
    const Vector3 at = empty->GetTransform().Position();
    // Each hit is cut down to whole points before it is added: 3.5 counts as 3, so against a
    // requirement of 10 the fill goes 0.3, 0.6, 0.9 and then stops at 1 instead of 1.2.
    for (const float charge : {0.3f, 0.6f, 0.9f, 1.0f}) {
        const Ref<Bullet> bullet = Shoot(at, 3.5f);
        RunFor(0.05f);
        EXPECT_FALSE(bullet->GetSceneObject().IsActiveSelf()) << "The battery stops every bullet.";
        EXPECT_FLOAT_EQ(empty->CurrentLiquid(), charge);
    }
    // Hits during the wait ask for the level-up again, and it still comes once, when the first wait ends.
    Shoot(at, 3.5f);
    // The battery became full about 0.05 s before the last shot, so this ends near 0.4 s of the
    // 0.5 s delay, and the next 0.15 s go past its end.
    RunFor(0.35f);
    EXPECT_EQ(group.CurrentLevel(), 0);
    RunFor(0.15f);
    EXPECT_EQ(group.CurrentLevel(), 1);
    EXPECT_EQ(Label(group), "1");
    EXPECT_FALSE(empty->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(group.CurrentBattery()->GetSceneObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(group.CurrentBattery()->CurrentLiquid(), 0);
    RunFor(1);
    EXPECT_EQ(group.CurrentLevel(), 1);
}

TEST_F(BatteryTest, AboveItsTopVisualAGroupCountsOnUntilItsRequirementsEnd) {
    BatteryController& group = PlayGroup(1);
    HoldRunner();
    const Ref<Battery> top = group.CurrentBattery();
    // The first shot of 10 meets the requirement of 10 and gives level 2. The second exceeds the
    // last requirement, 6, and the level stays at 2.
    for (const int level : {2, 2}) {
        Shoot(top->GetTransform().Position(), 10);
        RunFor(0.6f);
        // The top battery stays shown; its level and merge points go on to the last requirement.
        EXPECT_EQ(group.CurrentLevel(), level);
        EXPECT_EQ(group.CurrentBattery(), top);
        EXPECT_EQ(group.CurrentMergeLevel(), 5);
        EXPECT_EQ(Label(group), "2");
    }
}

TEST_F(BatteryTest, TheRunnersTouchSendsAChargedGroupAheadOnceAndItDrivesOn) {
    BatteryController& group = PlayGroup(1);
    ASSERT_TRUE(RunUntil([&] { return group.IsSent(); }, 3));
    // Read at the moment of sending, before more time runs, because the landing place is this z
    // plus the 4 of _offsetVector.
    const float runnerZ = Runner().AnchorPose().position.z;
    EXPECT_FLOAT_EQ(Player().totalBatteryLevel, 1);
    EXPECT_FALSE(group.CurrentBattery()->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(group.GetTransform().Find("Sent")->GetSceneObject().IsActiveSelf());

    // It hops onto the road ahead of where the runner was, and then drives on by itself.
    RunFor(1.16f);
    EXPECT_THAT(group.GetTransform().Position(), IsWithin(Vector3(0, 0, runnerZ + 4), 0.3f));
    const float landed = group.GetTransform().Position().z;
    RunFor(0.5f);
    EXPECT_NEAR(group.GetTransform().Position().z - landed, 5, 0.2f);
    EXPECT_EQ(Placed<Probe>().Inputs(), std::vector<int>{1});
    EXPECT_FLOAT_EQ(Player().totalBatteryLevel, 1);
}

TEST_F(BatteryTest, ATouchDuringTheFillWaitSendsTheGroupAtItsLevel) {
    BatteryController& group = PlayGroup(1);
    // The group stands at z 5 and its touch box starts at about 4.5. Shooting only once the runner
    // is past 3.5 makes his touch fall inside the 0.5 s fill wait, which the limit of 0.4 s below
    // enforces.
    ASSERT_TRUE(RunUntil([&] { return Runner().AnchorPose().position.z > 3.5f; }, 3));
    Shoot(group.CurrentBattery()->GetTransform().Position(), 10);
    ASSERT_TRUE(RunUntil([&] { return group.IsSent(); }, 0.4f));
    RunFor(1);
    EXPECT_EQ(group.CurrentLevel(), 1);
    EXPECT_FLOAT_EQ(Player().totalBatteryLevel, 1);
}

TEST_F(BatteryTest, AnEmptyGroupJumpsAsideAwayFromTheMiddleAndIsNotCounted) {
    BatteryController& group = PlayGroup(0, -0.3f);
    ASSERT_TRUE(RunUntil([&] { return group.IsSent(); }, 3));
    RunFor(0.6f);
    // The x of _jumpTarget takes the sign of the group's side: -0.3 - 3 gives -3.3, with y raised
    // by 1 and z kept at 5.
    EXPECT_THAT(group.GetTransform().Position(), IsWithin(Vector3(-3.3f, 1, 5), 0.01f));
    EXPECT_FALSE(group.GetComponent<Collider>()->Enabled());
    EXPECT_FLOAT_EQ(Player().totalBatteryLevel, 0);
    EXPECT_EQ(Placed<Probe>().Inputs(), std::vector<int>{1});
}

}  // namespace
}  // namespace Korvel::Shooter
