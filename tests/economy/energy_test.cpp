/*
 * Tests an energy store that refills with the wall clock, and the menu extension that spends it on
 * plays. Energy follows from the stored amount and the time passed, so the tests move the clock
 * and read the value without running frames. `BootWith` sets the clock to a fixed start and
 * installs the module, and after a `Restart` it loads the saved state again. The menu takes energy
 * for a play when there is enough, and otherwise offers an ad whose reward pays for it.
 */
#include "economy/energy/level_energy_module.h"
#include "economy/energy/level_energy_ui_extension.h"
#include "economy_game.h"
#include "engine/core/world.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "frame/menus/ui_item.h"

namespace Korvel::HyperCasualSetup::LevelEnergySystem {
namespace {

using namespace std::chrono_literals;

class Energy : public Testing::EconomyTest {
protected:
    // `energyFillMinute` is a rate, the units gained per minute, and not the minutes per unit.
    // With 1 the two are the same, with 0.5 a unit takes two minutes.
    void SetUp() override { BootWith(R"({"totalEnergy": 5, "energyFillMinute": 1})"); }

    void BootWith(const std::string& module) {
        // The clock is set before booting, so that the module's first reading is the fixed start.
        // A second boot in the same test also puts the clock back there.
        World::Get<Clock>().SetWallTime(start);
        Assets().AddText("test/levels", R"({"type": "ItemSet", "stackable": true, "items": [{"name": "Energy"}]})");
        BootEconomy({.contextComponents = {{"LevelEnergyModule", module}}});
    }
    LevelEnergyModule& Module() const { return *LevelEnergyModule::GetInstance(Game()); }
    // The offset is counted from the start and not from the last setting, so two calls don't add
    // up.
    void SetClock(Clock::WallTime::duration sinceStart) { World::Get<Clock>().SetWallTime(start + sinceStart); }

    const Clock::WallTime start = Clock::WallTime(std::chrono::hours(24 * 365 * 50));
};

TEST_F(Energy, RefillsWithTheClockAndASpendDropsTheFraction) {
    EXPECT_EQ(Module().Energy(), 5);  // Fresh progress starts full.
    // Back to the exact start, so that the 150 seconds below are counted from the moment of the
    // spend.
    SetClock(0s);
    ASSERT_TRUE(Module().TryRemoveEnergy(5));
    EXPECT_EQ(Module().Energy(), 0);
    EXPECT_FALSE(Module().TryRemoveEnergy(1));

    SetClock(150s);
    // 150 seconds at one unit a minute give 2.5, of which two whole units can be spent.
    EXPECT_FLOAT_EQ(Module().RawEnergy(), 2.5f);
    EXPECT_EQ(Module().Energy(), 2);
    ASSERT_TRUE(Module().TryRemoveEnergy(1));
    // The spend works on whole units: 2 - 1 = 1, and the half unit already gained is lost.
    EXPECT_FLOAT_EQ(Module().RawEnergy(), 1);

    SetClock(1h);
    EXPECT_EQ(Module().Energy(), 5);  // Never refills above the maximum.
}

TEST_F(Energy, AClockSetBackTakesNothing) {
    ASSERT_TRUE(Module().TryRemoveEnergy(3));
    SetClock(-10min);
    // Ten minutes back would be minus ten units if the difference were used as it is. The 5 - 3 =
    // 2 units stay.
    EXPECT_EQ(Module().Energy(), 2);
}

TEST_F(Energy, ARewardAboveTheMaximumStaysUntilSpentAndIsSaved) {
    // A forced reward may pass the maximum: 5 + 3 = 8. Time then neither adds to it nor cuts it
    // back to 5.
    Module().AddEnergyForced(3);
    SetClock(10min);
    EXPECT_EQ(Module().Energy(), 8);

    Restart();
    BootWith(R"({"totalEnergy": 5, "energyFillMinute": 1})");
    EXPECT_EQ(Module().Energy(), 8);
}

TEST_F(Energy, TheLevelRaisesTheMaximumAndIsSavedAsTheItemsQuantity) {
    // `SetUp` has already booted with other settings, so the game is restarted to install a module
    // with a level item.
    Restart();
    BootWith(R"({"totalEnergy": 5, "totalEnergyPerLevel": 1, "levelItem": ["test/levels", 0]})");
    Module().SetLevel(Module().Level() + 1);
    // The maximum is the base plus the gain per level, 5 + 1 * 1 = 6.
    EXPECT_FLOAT_EQ(Module().MaxEnergy(), 6);
    EXPECT_EQ(Progress().GetQuantityItemSet(*Assets().Load<ItemSet>("test/levels"))[0], 1);
    Restart();
    BootWith(R"({"totalEnergy": 5, "totalEnergyPerLevel": 1, "levelItem": ["test/levels", 0]})");
    // The level isn't passed in the settings, so the 1 can only come from the saved quantity.
    EXPECT_EQ(Module().Level(), 1);
}

TEST(EnergyWait, MinutesAndTwoDigitSecondsFromAMinuteOn) {
    EXPECT_EQ(FormatEnergyWait(90), "1:30");
    EXPECT_EQ(FormatEnergyWait(60), "1:00");
    // Below a minute the seconds stand alone, without "0:" in front.
    EXPECT_EQ(FormatEnergyWait(30), "30");
}

class EnergyMenu : public Energy {
protected:
    void SetUp() override {
        // Replaces the base fixture's boot, so the game starts only once, with a refill of half a
        // unit a minute.
        BootWith(R"({"totalEnergy": 5, "energyFillMinute": 0.5})");
        menu = Spawn<Korvel::UI::BaseMenu>(R"({"BaseMenu": {}, "children": {"Energy": {
            "LevelEnergyUIExtension": {"amountText": "#Amount", "timeToAddEnergyText": "#Wait",
                "playButton": {"playButton": "#Play", "requiredEnergy": 2, "rvEnergyAmount": 3,
                               "claimEnergyPanel": "#Panel"}},
            "children": {"Amount": {"Text": {}}, "Wait": {"Text": {}}, "Play": {"Button": {}},
                         "Panel": {"UIItem": {"texts": ["#Gift"], "buttons": ["#Close", "#Watch"]},
                                   "children": {"Gift": {"Text": {}}, "Close": {"Button": {}}, "Watch": {"Button": {}}}}}}}})");
        Flow().EnsureRegistration(menu);
        menu->SetEnabled(true);
        SetClock(0s);
        extension = menu->GetSceneObject().GetComponentInChildren<LevelEnergyUIExtension>();
        // Prepared by hand, since the menu is spawned directly and not opened by the flow. The
        // callback is added before any click, so `plays` counts them all.
        extension->Prepare(*menu);
        extension->onPlay += Unbound([this] { ++plays; });
        Step();
    }
    Korvel::UI::UIItem& Panel() const { return *extension->playButton.claimEnergyPanel; }

    Ref<Korvel::UI::BaseMenu> menu;
    Ref<LevelEnergyUIExtension> extension;
    int plays = 0;
};

TEST_F(EnergyMenu, PlayingPaysOrOffersAnAdThatPaysOnlyWhenClaimed) {
    EXPECT_EQ(extension->amountText->GetText(), "5/5");
    // The gift text shows `rvEnergyAmount`, what the ad pays, and not the 2 units a play costs.
    EXPECT_EQ(Panel().TryGetText(0)->GetText(), "x3");
    extension->playButton.playButton->onClick();
    extension->playButton.playButton->onClick();
    Step();
    EXPECT_EQ(plays, 2);
    // Two plays at 2 units each leave 5 - 4 = 1.
    EXPECT_EQ(extension->amountText->GetText(), "1/5");
    SetClock(30s);  // Raw 1.25: two minutes a unit, 90 seconds to the next.
    Step();
    EXPECT_EQ(extension->timeToAddEnergyText->GetText(), "1:30");

    // One unit doesn't cover a play, so the same button opens the panel and starts nothing.
    extension->playButton.playButton->onClick();
    EXPECT_EQ(plays, 2);
    ASSERT_TRUE(Panel().ActiveSelf());
    EXPECT_EQ(Panel().CurrentState(), 1);

    Panel().buttons[1].OnClick(Panel(), 1);
    EXPECT_EQ(Claims().claims, (std::vector<std::string>{"rv_energy"}));
    Claims().Answer(ClaimResult::Failed);
    // A failed ad changes nothing, and the offer can be tried again at once.
    EXPECT_EQ(Module().Energy(), 1);
    Panel().buttons[1].OnClick(Panel(), 1);
    Claims().Answer(ClaimResult::Claimed);
    // The claimed ad starts the refused play by itself, with no second click on the play button.
    EXPECT_EQ(plays, 3);
    EXPECT_EQ(Module().Energy(), 2);  // 1 + 3 for the ad, less 2 for the play.

    Panel().buttons[0].OnClick(Panel(), 0);
    Step();
    EXPECT_FALSE(Panel().ActiveSelf());

    // Energy that an ad has earned arrives even when its menu has gone.
    Panel().buttons[1].OnClick(Panel(), 1);
    // The claim is still pending when the menu goes, so its answer must work without the menu. The
    // full reward arrives, 2 + 3 = 5, and no play is taken from it.
    DestroyImmediately(&menu->GetSceneObject());
    Claims().Answer(ClaimResult::Claimed);
    EXPECT_EQ(Module().Energy(), 5);
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup::LevelEnergySystem
