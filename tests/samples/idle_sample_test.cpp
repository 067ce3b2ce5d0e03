/*
 * Plays the idle sample through simulated time and taps on the screen, checking that upgrades,
 * coins and part payments add up and outlast a restart. Tapping the machine raises its rank, while
 * the shop is paid for bit by bit at its stand, and both draw on one purse. The accessors fetch
 * their object through the current player at each call, so they work again after a restart, but
 * Start has to run before them.
 */
#include "engine/render/camera.h"
#include "frame/levels/base_level_player.h"
#include "frame/wallet/ui_money_extension.h"
#include "idle/customers/shop_spawner_component.h"
#include "idle/upgraders/on_stand_continuous_unit_upgrader.h"
#include "samples/idle_kit.h"
#include "samples/register_types.h"
#include "support/finger.h"
#include "support/sample_game_test.h"

namespace Korvel::Samples {
namespace {

using IdleGame::ShopSpawnerData;
using IdleGame::UnitSpawnerData;

/// Plays the idle sample: its worker and customers go about their business, and the test taps the machine.
class IdleSample : public Testing::SampleGameTest {
protected:
    IdleSample() : SampleGameTest(RegisterSampleTypes) {}

    // Player() is tested first because Shop() dereferences it, and && keeps that from happening
    // while no level is there yet.
    void Start() {
        Open("samples/idle");
        ASSERT_TRUE(RunUntil([this] { return Player() && Player()->IsLevelStarted() && Shop().IsVisible(); }));
    }
    Ref<HyperCasualSetup::BaseLevelPlayer> Player() const { return Flow().CurrentPlayer(); }
    UnitSpawnerData& Machine() const { return *Player()->AllComponentsOfType<UnitSpawnerData>().at(0); }
    ShopSpawnerData& Shop() const { return *Player()->AllComponentsOfType<ShopSpawnerData>().at(0); }
    IdleGame::WalletComponent& Purse() const {
        Ref<IdleGame::WalletComponent> purse;
        IdleGame::UI::UIMoneyExtension::TryGetMainWallet(*Player(), purse);
        return *purse;
    }
    IdleGame::OnStandContinuousUnitUpgrader& Stand() const {
        return *Shop().Instance()->GetSceneObject().GetComponentInChildren<IdleGame::OnStandContinuousUnitUpgrader>();
    }
    // Reads the saved progress, not the stand, so it shows what a restart can bring back. Entry 0
    // goes with the index 0 passed to GetAmount and GetCount.
    int PaidTowardsTheShop() const { return Progress().GetCustomQuantityData(Shop().UniqueId() + "_oscuu")[0]; }
    static bool SomeoneBoughtAndLeft() {
        // Inactive objects must be searched too, since a customer who has left is switched off.
        for (const Ref<Shopper>& shopper : Scene::FindComponents<Shopper>(Search::IncludeInactive)) {
            if (shopper->bought > 0 && !shopper->GetSceneObject().IsActiveSelf()) return true;
        }
        return false;
    }
};

TEST_F(IdleSample, TheShopRunsAndKeepsItsRanksAndAPartPaymentAcrossARestart) {
    Start();
    EXPECT_EQ(Machine().Rank(), 0);
    EXPECT_EQ(Purse().GetAmount(0), 30);

    const Vector3 machine = Machine().Instance()->Position() + Vector3(0, 1, 0);
    // This tap takes 10 coins, 30 down to 20, and the 20 left must be short of the next price for
    // the later tap to be refused.
    Testing::Tap(Camera::Main()->WorldToScreenPoint(machine).XY());
    EXPECT_EQ(Machine().Rank(), 1);
    EXPECT_EQ(Purse().GetAmount(0), 20);

    // Short of the next rank's price, a tap leaves the rank as it is and shakes the price, which then settles.
    const Ref<PriceShake> shake = Machine().Instance()->GetSceneObject().GetComponent<PriceShake>();
    ASSERT_TRUE(shake && shake->price);
    const Vector3 rest = shake->price->LocalPosition();
    Testing::Tap(Camera::Main()->WorldToScreenPoint(machine).XY());
    EXPECT_EQ(Machine().Rank(), 1);
    RunFor(0.1f);
    EXPECT_GT(std::abs(shake->price->LocalPosition().x - rest.x), 0.05f);
    RunFor(1);
    EXPECT_EQ(shake->price->LocalPosition(), rest);

    const auto shelf = Shop().Instance()->GetSceneObject().GetComponentInChildren<IdleGame::BaseItemStack>();
    ASSERT_TRUE(RunUntil([&] { return shelf->ItemCount() > 0; }, 20)) << "No box reached the shelf.";
    ASSERT_TRUE(RunUntil([] { return SomeoneBoughtAndLeft(); }, 30)) << "No customer was served.";
    ASSERT_TRUE(RunUntil([&] { return PaidTowardsTheShop() > 0 && !Stand().IsUnderTransaction(); }, 30))
        << "Nothing was paid at the stand.";
    // These are noted with no transaction open and no time run in between, so they describe one
    // moment that the restart must bring back.
    const int paid = PaidTowardsTheShop();
    const int shopRank = Shop().Rank();
    const int coins = Purse().GetAmount(0);

    Restart();
    Start();
    EXPECT_EQ(Machine().Rank(), 1);
    EXPECT_EQ(Shop().Rank(), shopRank);
    EXPECT_EQ(Purse().GetAmount(0), coins);
    ASSERT_TRUE(Stand().Progress());
    // Had the upgrade cost 50 with 10 paid, 40 would have to be left.
    EXPECT_EQ(Stand().Progress()->LeftAmount().GetCount(0), Shop().GetUpgradeCost().GetCount(0) - paid);
}

// A newcomer reads the caption before tapping: by then the worker has stood on the stand, which must leave the purse
// enough for the machine, so that the first tap upgrades it.
TEST_F(IdleSample, TheStandLeavesThePurseEnoughForTheMachine) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return PaidTowardsTheShop() > 0 && !Stand().IsUnderTransaction(); }, 30))
        << "Nothing was paid at the stand.";
    // Checked once the stand has taken a payment, so the purse is judged after that cost and not
    // before it.
    EXPECT_GE(Purse().GetAmount(0), Machine().GetUpgradeCost().GetCount(0));
    Testing::Tap(Camera::Main()->WorldToScreenPoint(Machine().Instance()->Position() + Vector3(0, 1, 0)).XY());
    EXPECT_EQ(Machine().Rank(), 1);
}

}  // namespace
}  // namespace Korvel::Samples
