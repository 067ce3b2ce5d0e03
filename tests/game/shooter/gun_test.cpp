/*
 * Checks the gun, its bullets and the player that upgrades and stuns it. A gun and the bullets it
 * fires share one set of bullet data, so an upgrade applied through the player changes later shots
 * and those in flight alike. Firing depends on the active flag and a cooldown, which stuns, a held
 * battery and the end of the game act on. Tests fire directly or let frames pass, then look at
 * shots, models and flags.
 */
#include <stdexcept>

#include "effects/visual/particle_effect.h"
#include "engine/render/particles/particle_system.h"
#include "game/shooter/player/gun_model.h"
#include "shooter_test.h"

namespace Korvel::Shooter::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Truly;

class GunTest : public ShooterTest {
protected:
    /// The frames, counted from 1, in which the gun fired.
    std::vector<int> FiringFrames(int frames, float frameTime) {
        std::vector<int> firing;
        for (int frame = 1; frame <= frames; ++frame) {
            // Comparing the count around a single step ties each shot to its frame. Two shots in
            // one frame would be listed once.
            const int before = Shots();
            Step(1, frameTime);
            if (Shots() > before) firing.push_back(frame);
        }
        return firing;
    }
};

TEST_F(GunTest, BulletsFlyAlongTheRoadAndShareTheGunsData) {
    PlayLevel();
    EXPECT_EQ(Player::GetForPlayer(Player()), Game().Player());
    EXPECT_EQ(GameComponent::GetForPlayer(Player()), Ref(Game()));

    Fire(0.5f);
    ASSERT_EQ(FlyingBullets(), 1u);
    const Bullet& bullet = *Bullets().at(0);
    // Along a straight road a bullet covers two thirds of its speed, 30 units a second, from the muzzle at z = 1.
    EXPECT_NEAR(bullet.GetTransform().Position().z, 1 + 0.5f * 20, 1);
    EXPECT_NEAR(bullet.GetTransform().Position().x, 0, 1e-3f);

    // An upgrade also reaches the bullets in flight.
    ThePlayer().ApplyNewValue({GateUpgradeType::Damage, 2}, /*isIncremental=*/true);
    // The starting damage of 1 plus 2, read from a bullet fired before the upgrade.
    EXPECT_EQ(bullet.Damage(), 3);
}

TEST_F(GunTest, FiresOnceTheCooldownIsStrictlyExceededAndDropsTheRest) {
    PlayLevel();
    TheGun().SetRateOfFire(4);
    TheGun().isActive = true;
    // Waiting for a first shot starts the count below from a fresh cooldown.
    ASSERT_TRUE(RunUntil([] { return Shots() > 0; }));
    // Four shots a second leave 0.25 seconds between them. Two frames of 0.125 only equal that, so
    // the third fires, and the 0.125 left over is dropped; carried over, it would bring the next
    // shot in frame 5.
    EXPECT_THAT(FiringFrames(9, 0.125f), ElementsAre(3, 6, 9));
    TheGun().isActive = false;
    RunFor(1);
    TheGun().isActive = true;
    // Fifteen frames make 0.25 seconds, so the sixteenth fires. The second spent switched off does
    // not count towards the cooldown, or the first frame would fire.
    EXPECT_THAT(FiringFrames(32, 1.0f / 60), ElementsAre(16, 32));
}

TEST_F(GunTest, UpgradesStopAtTheirFloors) {
    PlayLevel();
    BulletData& data = *TheGun().GetBulletData();
    data.SetLifetime(1);
    ThePlayer().ApplyNewValue({GateUpgradeType::Range, -10}, false);
    // 1 - 10 would be negative, so the lifetime stops at 0.2.
    EXPECT_EQ(data.Lifetime(), 0.2f);
    ThePlayer().ApplyNewValue({GateUpgradeType::Damage, -0.5f}, false);
    // 1 - 0.5 falls below the smallest damage, 1.
    EXPECT_EQ(data.Damage(), 1);
    ThePlayer().ApplyNewValue({GateUpgradeType::FireRate, -10}, false);
    EXPECT_EQ(TheGun().RateOfFire(), 0.2f);
    // The floor of 0.2 shots a second means 5 seconds between shots.
    EXPECT_EQ(TheGun().TimeBetweenFire(), 5);
    EXPECT_EQ(ThePlayer().GetUpgradeValue(GateUpgradeType::Range), 0.2f);
    EXPECT_THROW(ThePlayer().GetUpgradeValue(GateUpgradeType(3)), std::logic_error);
}

TEST_F(GunTest, AGateChoosesTheModelByDamageButNeverBelowTheUpgradedOne) {
    gunModels = 3;
    PlayLevel();
    // Upper ends of the damage bands, one for each model. A value equal to an end still belongs to
    // that band.
    ThePlayer().gateModelDamageRequirements = {5, 10, 20};
    const auto gate = [this](float value) { ThePlayer().ApplyNewValue({GateUpgradeType::Damage, value}, false); };

    gate(4);  // 5, the top of the first band
    EXPECT_THAT(ShownModels(), ElementsAre(true, false, false));
    gate(0.5f);  // 5.5
    EXPECT_THAT(ShownModels(), ElementsAre(false, true, false));
    gate(19.5f);  // 25, past every band
    // Damage beyond the last band leaves the model as it was.
    EXPECT_THAT(ShownModels(), ElementsAre(false, true, false));

    ThePlayer().ChangeToNextGun();
    ThePlayer().ChangeToNextGun();
    // Back to 1, so that the next gate gives 2, which alone would choose the first model.
    TheGun().GetBulletData()->SetDamage(1);
    gate(1);  // in the first band, but upgrades have reached the third model
    EXPECT_THAT(ShownModels(), ElementsAre(false, false, true));
}

TEST_F(GunTest, PastTheLastModelEveryModelHidesAndTheGunGoesOnFiring) {
    gunModels = 2;
    PlayLevel();
    ThePlayer().ChangeToNextGun();
    ThePlayer().ChangeToNextGun();
    EXPECT_THAT(ShownModels(), ElementsAre(false, false));
    // The index goes one past the last model, 1, so no model matches it and none is shown.
    EXPECT_EQ(TheGun().ModelIndex(), 2);
    Fire();
    EXPECT_EQ(FlyingBullets(), 1u);
}

TEST_F(GunTest, EachStunEndsOnItsOwnTimerButNeverRestartsAStoppedGun) {
    PlayLevel();
    const ParticleSystem& hurt = *ThePlayer().hurtMenu->hurtParticle;
    TheGun().isActive = true;
    ThePlayer().DontShootGun(1);
    RunFor(0.5f);
    ThePlayer().DontShootGun(1);
    EXPECT_TRUE(hurt.IsRunning());
    // 1.05 seconds after the first stun, while the second still has 0.45 to go.
    RunFor(0.55f);
    EXPECT_TRUE(TheGun().isActive) << "The first stun's end starts the gun again.";

    SceneObject& battery = *Spawn(R"({"name": "Battery"})");
    ThePlayer().holdBatteryAnchor = ThePlayer().GetTransform();
    ThePlayer().HoldBattery(battery.GetTransform(), 2);
    ThePlayer().DontShootGun(0.2f);
    // By now the second long stun has run out as well as the short one, so the hurt effect has
    // stopped, yet neither turned the gun on.
    RunFor(0.5f);
    EXPECT_FALSE(TheGun().isActive) << "A held battery keeps the gun off.";
    EXPECT_FALSE(hurt.IsRunning());

    // Turns the gun on again after the battery, so that the end of the game has a running gun to
    // stop.
    ThePlayer().ActivateGun();
    EXPECT_TRUE(TheGun().isActive);
    ThePlayer().DontShootGun(0.2f);
    ThePlayer().OnGameFinish();
    RunFor(0.5f);
    EXPECT_FALSE(TheGun().isActive) << "The end of the game keeps the gun off.";
    EXPECT_FALSE(Runner().Enabled());
}

TEST_F(GunTest, EachRunnerHasItsOwnBulletData) {
    PlayLevel();
    // A second runner from the same prefab, to show that the bullet data is not shared through the
    // asset.
    const Ref<Gun> other = Instantiate(Assets().Load<SceneObject>("test/runner"))->GetComponentInChildren<Gun>();
    EXPECT_NE(other->GetBulletData(), TheGun().GetBulletData());
    ThePlayer().ApplyNewValue({GateUpgradeType::Damage, 5}, true);
    EXPECT_EQ(other->GetBulletData()->Damage(), 1);
}

TEST_F(GunTest, ARecycledBulletShowsItsStopWhereItStops) {
    PlayLevel();
    BulletData& data = *TheGun().GetBulletData();
    // Each shot lives longer and stops farther on, so an effect left at a reused bullet's earlier
    // stop would be in the wrong place.
    for (const float lifetime : {0.3f, 0.6f, 0.9f, 1.2f}) {
        data.SetLifetime(lifetime);
        TheGun().Fire();
        RunFor(lifetime + 0.1f);
        ASSERT_EQ(FlyingBullets(), 0u);
        std::vector<Ref<Bullet>> fired = Bullets();
        // The list also holds bullets that have stopped, so the one just fired is found by its
        // latest birth time.
        const Bullet& last = **std::ranges::max_element(fired, {}, &Bullet::BirthTime);
        EXPECT_GT(last.bulletStopEffect->RunId(), 0);
        EXPECT_EQ(last.bulletStopEffect->GetTransform().Position(), last.GetTransform().Position()) << lifetime;
    }
    // A run count above 1 shows that a bullet was launched again, without which the loop would not
    // have tested reuse.
    EXPECT_THAT(Bullets(), Contains(Truly([](const Ref<Bullet>& bullet) { return bullet->RunId() > 1; })))
        << "Some shot reused a bullet.";
}

}  // namespace
}  // namespace Korvel::Shooter::Testing
