/*
 * Plays whole shooter levels and checks what the game component does around the gun: applying
 * bought upgrades, starting the runner, reporting the level and switching cameras. Purchases reach
 * it in two ways, as quantities set in the player's progress before a restart, or through an
 * upgrade menu while the level is on. The effects are read back from the gun's damage, fire rate
 * and model index.
 */
#include "engine/animator/animator.h"
#include "engine/render/camera.h"
#include "frame/items/item_set.h"
#include "game/runner/cameras/road_camera_component.h"
#include "game/shooter/player/gun_model.h"
#include "shooter_test.h"

namespace Korvel::Shooter::Testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class GameComponentTest : public ShooterTest {
protected:
    GameComponentTest() {
        Assets().AddText("test/upgrades", R"({"type": "ItemSet", "stackable": true,
                                              "items": [{"name": "rate"}, {"name": "damage"}]})");
        // Same item names and order as the first set, so that nothing but the set itself tells
        // their purchases apart.
        Assets().AddText("test/others", R"({"type": "ItemSet", "stackable": true,
                                            "items": [{"name": "rate"}, {"name": "damage"}]})");
        // Two model thresholds lead through three models, with indices 0 to 2.
        gunModels = 3;
    }

    /// Plays the level with `rate` fire-rate steps and `damage` damage steps bought before it starts.
    void PlayWithBought(int rate, int damage) {
        // Each fire-rate step adds 1 and each damage step 0.5. The model changes at 3 and at 6
        // damage steps.
        PlayLevel("", R"("_itemSet": "test/upgrades", "_fireRateValue": {"index": 0, "value": 1},
                         "_damageValue": {"index": 1, "value": 0.5}, "weaponModelChangeLevels": [3, 6])");
        Bought().Set(0, rate);
        Bought().Set(1, damage);
        // Quantities are applied when a level starts, and this one is already playing, so it has
        // to start again.
        ASSERT_TRUE(Flow().LevelRestart());
        Settle();
        RunFor(0.1f);
    }
    HyperCasualSetup::QuantityItemSetData& Bought(const char* set = "test/upgrades") const {
        return Progress().GetQuantityItemSet(*Assets().Load<HyperCasualSetup::ItemSet>(set));
    }
    /// Grants one more damage step in an upgrade menu of `set`.
    void BuyDamage(const char* set = "test/upgrades") {
        const auto menu = OpenUpgradeMenu(set);
        // Button 1 belongs to the item at index 1, damage.
        menu->IncrementItemDirect(*menu->buttons[1]);
        Destroy(Ref<Object>(&menu->GetSceneObject()));
    }
    float Damage() const { return TheGun().GetBulletData()->Damage(); }
};

TEST_F(GameComponentTest, BoughtUpgradesReachTheGunAtTheStart) {
    PlayWithBought(2, 7);
    EXPECT_TRUE(Game().IsLevelEditorClose());
    EXPECT_EQ(TheGun().ModelIndex(), 2) << "Both model thresholds are passed.";
    // Seven steps on a base of 1 make 4.5.
    EXPECT_FLOAT_EQ(Damage(), 1 + 7 * 0.5f);
    EXPECT_FLOAT_EQ(TheGun().RateOfFire(), 4 + 2);
}

TEST_F(GameComponentTest, APurchaseAddsOneStepAndChangesTheModelOnlyAtAThreshold) {
    PlayWithBought(0, 5);
    EXPECT_EQ(TheGun().ModelIndex(), 1);
    BuyDamage();
    // The sixth step reaches the second threshold. The seventh below adds damage but finds no
    // further threshold.
    EXPECT_EQ(TheGun().ModelIndex(), 2);
    EXPECT_FLOAT_EQ(Damage(), 1 + 6 * 0.5f);
    BuyDamage();
    EXPECT_EQ(TheGun().ModelIndex(), 2);
    EXPECT_FLOAT_EQ(Damage(), 1 + 7 * 0.5f);
    BuyDamage("test/others");
    EXPECT_FLOAT_EQ(Damage(), 1 + 7 * 0.5f) << "Another set's items are none of the gun's.";
}

TEST_F(GameComponentTest, TheGunsFlagPopsUpOnlyForAPurchaseThatGrowsTheGunInView) {
    PlayWithBought(0, 5);
    const GunLevelView& flag = *ThePlayer().gunLevelView;
    // The flag counts as up while its animator is in the level-up state, which is why a frame has
    // to pass after the purchase.
    const auto poppedUp = [&] { return flag.GetAnimator()->CurrentState().id == flag.levelUpAnim; };
    EXPECT_EQ(TheGun().ModelIndex(), 1);
    EXPECT_FALSE(poppedUp()) << "The gun bought before the level is no news.";
    BuyDamage();
    Step();
    EXPECT_TRUE(poppedUp());
    // The flag counts models from 1, so model index 2 reads as level 3.
    EXPECT_EQ(flag.level, 3);
}

TEST_F(GameComponentTest, WithRunAsPressedTheRunnerWaitsForAFinger) {
    PlayLevel();
    RunFor(1);
    // No finger is down yet, so a full second leaves the runner at the start; after Run it covers
    // 5 units in the same time.
    EXPECT_NEAR(RunnerZ(), 0, 1e-3f);
    Run();
    RunFor(1);
    EXPECT_NEAR(RunnerZ(), 5, 0.2f);
}

TEST_F(GameComponentTest, TheLevelsStartAndFailureAreReported) {
    PlayLevel();
    EXPECT_THAT(Messages(), Contains("telemetry start: 1 level0"));
    // Both reports carry the level, so a failure must not show up before the level is finished.
    EXPECT_THAT(Messages(), Not(Contains(HasSubstr("telemetry fail"))));
    FinishLevel(false);
    EXPECT_THAT(Messages(), Contains("telemetry fail: 1 level0"));
}

TEST_F(GameComponentTest, OneCameraIsActiveAtATimeAndShakesMoveTheDefaultOne) {
    const Ref<Camera> camera = Spawn<Camera>(R"({"Camera": {}})");
    // Slot 0 of the game takes the runner, slot 1 the default camera and slot 2 the battery
    // factory camera. The level-end slot is left unwired.
    PlayLevel(R"("near": {"type": "RoadCameraComponent"}, "far": {"type": "RoadCameraComponent"})",
              R"("connections": ["0 -> runner.0", "1 -> near.0", "2 -> far.0"])");
    const auto& near = Placed<Runner::RoadCameraData>(0);
    const auto& far = Placed<Runner::RoadCameraData>(1);
    EXPECT_EQ(Game().DefaultCamera, Ref(near));
    EXPECT_FALSE(Game().LevelEndCamera) << "Unwired slots stay empty.";
    EXPECT_TRUE(near.Active());
    Game().ActivateBatteryFactoryCam();
    EXPECT_FALSE(near.Active());
    EXPECT_TRUE(far.Active());
    Game().ActivateLevelEndCam();
    // Choosing the empty slot still switches the other cameras off.
    EXPECT_FALSE(near.Active() || far.Active());

    Game().ActivateDefaultCam();
    // Gives the view time to reach the default camera's pose, so that the distance measured below
    // comes from the shake alone.
    RunFor(0.5f);
    Game().AddCameraShake(0.5f, 0.3f);
    Game().AddCameraShake(0.5f, 0.3f);
    Step();
    const float shaken = Vector3::Distance(camera->GetTransform().Position(), near.CurrentCameraPose().position);
    EXPECT_GT(shaken, 0);
    // Two equal shakes at once do not add up: the view stays within 0.5 of the camera's pose, not
    // within 1.
    EXPECT_LE(shaken, 0.5f + 1e-4f);
}

}  // namespace
}  // namespace Korvel::Shooter::Testing
