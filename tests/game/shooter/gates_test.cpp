/*
 * Checks what gates, obstacles and lambs do when bullets or the runner reach them. The fixture
 * builds small prefabs with trigger boxes, and each level test places one of them ahead of the
 * gun. Shoot sends one bullet of a chosen damage and waits until it has stopped, while RunPast
 * takes the runner through the prop. The outcome is read from texts, colours, the gun's bullet
 * data or the player's coins.
 */
#include <stdexcept>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/text/text.h"
#include "game/shooter/gates/gate_component.h"
#include "game/shooter/gates/lamb.h"
#include "game/shooter/gates/obstacle.h"
#include "shooter_test.h"

namespace Korvel::Shooter::Testing {
namespace {

using ::testing::Contains;
using ::testing::Each;

class GatesTest : public ShooterTest {
protected:
    GatesTest() {
        // Gives a material as JSON text to be pasted into the gate prefab, which uses each of the
        // three colours twice, for the gate and for its spheres.
        const auto material = [](const char* color) {
            return fmt::format(R"({{"type": "Material", "color": "{}"}})", color);
        };
        Assets().AddText("test/gate",
                         TriggerBox(fmt::format(R"(
            "Gate": {{"_gateSphereLeftRenderer": "#Left", "_gateSphereRightRenderer": "#Right",
                      "_gateGradientRenderer": "#Gradient", "_powerText": "#Power", "_valueText": "#Value",
                      "_gateMaterialData": {{"gray": {0}, "green": {1}, "red": {2}}},
                      "_gateSphereMaterialData": {{"gray": {0}, "green": {1}, "red": {2}}}}},
            "children": {{"Left": {{"MeshRenderer": {{}}}}, "Right": {{"MeshRenderer": {{}}}},
                          "Gradient": {{"MeshRenderer": {{}}}}, "Power": {{"Text": {{}}}}, "Value": {{"Text": {{}}}}}})",
                                                material("#808080"), material("#00ff00"), material("#ff0000"))));
        Assets().AddText("test/obstacle", TriggerBox(R"("ObstacleController": {})"));
        Assets().AddText("test/coin", R"({"Money": {"money": 5}, "SphereCollider": {"radius": 0.5, "isTrigger": true},
                                          "RigidBody": {"isKinematic": true}})");
        // The blend target of 100 stands for the full health of 10, so each point of damage lights
        // up 10 of it.
        Assets().AddText("test/lamb", TriggerBox(R"(
            "Lamb": {"health": 10, "_blendTarget": 100, "fakelightRenderer": "#Light", "darkAreaObj": "#Dark",
                     "moneyRef": "test/coin", "moneySpawnPoint": "#Drop"},
            "children": {"Light": {"SkinnedMeshRenderer": {}}, "Dark": {}, "Drop": {"position": [0, 1, 0]}})"));
    }

    /// A gate spawner on the first piece of road.
    static std::string GateAt(float percentage, const std::string& fields) {
        return fmt::format(R"("gate": {{"type": "GateComponent", "res": "test/gate", "roadElementData": ["road", 0, {}],
                                        {}}})",
                           percentage, fields);
    }

    Gate& TheGate() const { return *Placed<GateComponentData>().GateInstance(); }
    float GateZ() const { return TheGate().GetTransform().Position().z; }
    /// The colour of the gate's parts: left sphere, right sphere and gradient.
    std::vector<Color> GateColours() const {
        std::vector<Color> colours;
        for (const Ref<Renderer>& part :
             {TheGate()._gateSphereLeftRenderer, TheGate()._gateSphereRightRenderer, TheGate()._gateGradientRenderer}) {
            colours.push_back(part->GetMaterial()->color);
        }
        return colours;
    }
    /// Fires, and waits for the bullet to stop.
    void Shoot(float damage) {
        // This replaces the gun's damage for good. A test that reads the damage later sees the
        // last value shot, not the starting one.
        TheGun().GetBulletData()->SetDamage(damage);
        TheGun().Fire();
        // A failed ASSERT leaves this helper but not the test that called it, so the test's own
        // checks still run.
        ASSERT_TRUE(RunUntil([] { return FlyingBullets() == 0; }, 5)) << "The bullet flew on.";
    }
    void RunPast(float z) {
        Run();
        // The extra 2 units carry the runner well through a trigger placed at that spot.
        ASSERT_TRUE(RunUntil([&] { return RunnerZ() > z + 2; }, 10)) << "The runner didn't get past " << z;
    }

    static constexpr Color Red{1, 0, 0, 1};
    static constexpr Color Green{0, 1, 0, 1};
    // The hex value 80 is 128, so this matches the prefab's gray exactly.
    static constexpr Color Gray{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
};

TEST_F(GatesTest, TheGatesTextsTellItsTypeAndSignedValue) {
    const struct {
        GateUpgradeType type;
        float value;
        const char* power;
        const char* text;
    } cases[] = {{GateUpgradeType::Damage, -3, "POWER", "-3.0"},
                 {GateUpgradeType::FireRate, 0, "FIRE RATE", "+0.0"},
                 {GateUpgradeType::Range, 12.25f, "RANGE", "+12.3"}};
    for (const auto& [type, value, power, text] : cases) {
        const GateOperationModule gate{.upgradeType = type, .value = value};
        EXPECT_EQ(gate.PowerText(), power);
        EXPECT_EQ(gate.ValueText(), text);
    }
    // A type outside the enum has no text and throws, but its multiplier is simply 0.
    EXPECT_THROW(GateOperationModule{.upgradeType = GateUpgradeType(7)}.PowerText(), std::logic_error);
    EXPECT_EQ(GateOperationModule{.upgradeType = GateUpgradeType(7)}.GetMultiplier(), 0);
}

TEST_F(GatesTest, BulletsRaiseANegativeGateUntilItTurnsGreen) {
    // The gate stands at a fifth of a piece 10 long, so at z 2, close in front of the gun.
    PlayLevel(GateAt(0.2f, R"("gateOperationModule": {"upgradeType": "Damage", "value": -3})"));
    EXPECT_EQ(TheGate()._powerText->GetText(), "POWER");
    EXPECT_EQ(TheGate()._valueText->GetText(), "-3.0");
    EXPECT_THAT(GateColours(), Each(Red));
    Shoot(1.5f);
    Shoot(1.5f);
    // -3 + 1.5 + 1.5 = 0, and zero already counts as green.
    EXPECT_EQ(TheGate()._valueText->GetText(), "+0.0");
    EXPECT_THAT(GateColours(), Each(Green));
}

TEST_F(GatesTest, TheRunnerGetsTheValueTimesTheMultiplierOnce) {
    PlayLevel(GateAt(0.2f, R"("overrideMultipliers": true,
                              "gateOperationModule": {"upgradeType": "Damage", "value": 12,
                                                      "upgradeMultiplier": {"damage": 0.1}})"));
    RunPast(GateZ());
    // The base damage of 1 grows by 12 * 0.1 = 1.2. The gate then turns itself off, so it cannot
    // pay out twice.
    EXPECT_NEAR(TheGun().GetBulletData()->Damage(), 2.2f, 1e-5f);
    EXPECT_FALSE(TheGate().IsGateActive());
}

TEST_F(GatesTest, ARevealGateOpensOnceBulletsHaveDealtItsRequirement) {
    PlayLevel(GateAt(0.2f, R"("gateOperationModule": {"upgradeType": "Range", "value": 10},
                              "revealGateModule": {"isRevealGate": true, "damageRequirement": 5})"));
    EXPECT_THAT(GateColours(), Each(Gray));
    const RevealGateModule& reveal = *TheGate().GetRevealGateModule();
    // Two shots of 2 against a requirement of 5 give 0.4 and 0.8, and the gate stays locked.
    for (const float progress : {0.4f, 0.8f}) {
        Shoot(2);
        EXPECT_NEAR(reveal.Percentage(), progress, 1e-5f);
        EXPECT_TRUE(TheGate().IsRevealGate());
    }
    Shoot(2);
    // The third shot brings the total to 6, but progress stops at 1.
    EXPECT_EQ(reveal.Percentage(), 1);
    EXPECT_FALSE(TheGate().IsRevealGate());
    EXPECT_EQ(TheGate().gateOperationModule.value, 10) << "Bullets only unlock a locked gate.";
    EXPECT_THAT(GateColours(), Each(Green));
    EXPECT_EQ(reveal.isRevealGate, Placed<GateComponentData>().revealGateModule->isRevealGate) << "One shared record";

    RunPast(GateZ());
    // A range gate lengthens the bullets' lifetime: 10 + 10 * 0.1 = 11 seconds.
    EXPECT_NEAR(TheGun().GetBulletData()->Lifetime(), 10 + 10 * 0.1f, 1e-5f);
}

TEST_F(GatesTest, ALockedGateGivesNothingAndStaysActive) {
    PlayLevel(GateAt(0.2f, R"("gateOperationModule": {"upgradeType": "Range", "value": 10},
                              "revealGateModule": {"isRevealGate": true})"));
    RunPast(GateZ());
    // The gate was never shot, so running through it leaves the lifetime at its starting value.
    EXPECT_EQ(TheGun().GetBulletData()->Lifetime(), 10);
    EXPECT_TRUE(TheGate().IsGateActive());
}

TEST_F(GatesTest, AnObstacleStunsAndKnocksBackAtEveryTouchAndBreaksAtTheLast) {
    PlayLevel(R"("obstacle": {"type": "ObstacleComponent", "res": "test/obstacle", "position": [0, 0, 6]})");
    const Ref<ObstacleController> obstacle = Scene::FindComponent<ObstacleController>();
    // The gun has to be on first, or the stun would have nothing to show.
    TheGun().isActive = true;
    Run();
    ASSERT_TRUE(RunUntil([&] { return obstacle->Health() == 2; }, 5));
    EXPECT_FALSE(TheGun().isActive) << "The touch stuns the gun.";
    const float touchedAt = RunnerZ();
    // A quarter second is enough for the knock-back to show before the runner, still running,
    // comes up to the obstacle again.
    RunFor(0.25f);
    EXPECT_LT(RunnerZ(), touchedAt - 1.5f) << "The runner is knocked back.";

    // The reference turns empty once the obstacle is destroyed, which ends the wait.
    ASSERT_TRUE(RunUntil([&] { return !obstacle; }, 10)) << "Three touches break it.";
    const float brokenAt = RunnerZ();
    RunFor(0.25f);
    EXPECT_LT(RunnerZ(), brokenAt - 1.5f) << "The last touch knocks back too.";
    EXPECT_THAT(Messages(), Contains("Obstacle health => 0"));
    // With the obstacle gone, nothing stops the runner from getting beyond z 8.
    RunPast(6);
}

TEST_F(GatesTest, ALambLightsUpWithEachHitAndFullyLitDropsMoneyForTheRunner) {
    PlayLevel(R"("lamb": {"type": "PrefabSpawnerComponent", "res": "test/lamb", "position": [0, 0, 6]})");
    const Ref<Lamb> lamb = Scene::FindComponent<Lamb>();
    const SkinnedMeshRenderer& light = *lamb->fakelightRenderer;
    Shoot(4);
    // 4 of 10 health is 40 of the blend target.
    EXPECT_NEAR(light.BlendShapeWeight(0), 40, 1e-4f);
    Shoot(4);
    EXPECT_NEAR(light.BlendShapeWeight(0), 80, 1e-4f);
    EXPECT_TRUE(lamb->darkAreaObj->IsActiveSelf());
    Shoot(4);
    // 12 damage against 10 health: the light stops at 100 instead of going on to 120.
    EXPECT_EQ(light.BlendShapeWeight(0), 100);
    EXPECT_FALSE(lamb->darkAreaObj->IsActiveSelf());
    EXPECT_FALSE(lamb->IsActive());

    RunPast(6);
    // The dropped coin is worth 5, and counts both for the player and for the level's score.
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Game().LevelScore(), 5);
}

}  // namespace
}  // namespace Korvel::Shooter::Testing
