#include "engine/ui/text/text.h"
#include "frame/items/item_set.h"
#include "frame/market/base_market_menu.h"
#include "frame/screens/game_hud.h"
#include "frame/screens/game_over_menu.h"
#include "frame/screens/main_menu.h"
#include "frame/screens/pause_menu.h"
#include "frame/selection/level_select_menu.h"
#include "samples/register_types.h"
#include "support/sample_game_test.h"

namespace Korvel::Samples {
namespace {

using namespace HyperCasualSetup::UI;

/// Plays the journey sample with taps, as a player would.
class JourneySample : public Testing::SampleGameTest {
protected:
    JourneySample() : SampleGameTest(RegisterSampleTypes) {}

    /// Runs the level that is playing to its flag.
    void DriveToTheFlag() {
        ASSERT_TRUE(RunUntil([this] { return IsOnTop<GameOverMenu>() && Flow().IsTopAndReady(Flow().TopMenu()); }, 12))
            << "The car didn't reach the flag.";
    }
    std::string Shown(std::string_view object) const {
        return Scene::FindObject(object)->GetComponentInChildren<UI::Text>()->GetText();
    }
};

TEST_F(JourneySample, PlaysBothLevelsAndSpendsTheirCoinsOnACarThatThenRidesThem) {
    Open("samples/journey");
    Settle();
    ASSERT_TRUE(IsOnTop<MainMenu>());

    Press("Play");
    ASSERT_TRUE(IsOnTop<GameHud>());
    EXPECT_EQ(Shown("Level"), "LEVEL 1");
    Press("Pause");
    ASSERT_TRUE(IsOnTop<PauseMenu>());
    Press("Continue");
    ASSERT_TRUE(IsOnTop<GameHud>());
    DriveToTheFlag();
    EXPECT_EQ(Progress().TotalScore(), 5) << "Every coin of the first level is taken.";
    EXPECT_EQ(Shown("Score"), "5 coins");

    Press("Next");
    EXPECT_EQ(Shown("Level"), "LEVEL 2");
    RunFor(6);
    EXPECT_FALSE(IsOnTop<GameOverMenu>()) << "The car waits at the top of the ramp for a tap.";
    // Below the heads-up display, on the world, which hears the finger once a physics step.
    Testing::Finger().Press(Testing::PixelOf("Level", {0.5f, -4})).MoveBy({0, 1}, 3).Release();
    DriveToTheFlag();
    EXPECT_EQ(Progress().TotalScore(), 12);

    Press("Menu");
    Press("Levels");
    ASSERT_TRUE(IsOnTop<LevelSelectMenu>());
    EXPECT_FALSE(Scene::FindObject("Lock")) << "Both levels are open once played.";
    Press("LevelsBack");

    Press("Market");
    EXPECT_EQ(Shown("Coins"), "12");
    Press("Buy");  // The first for sale: the blue car, for 5.
    EXPECT_EQ(Progress().TotalScore(), 7);
    EXPECT_EQ(Shown("Coins"), "7") << "The coin count shows what is left.";
    const Ref<HyperCasualSetup::ItemSet> cars = Assets().Load<HyperCasualSetup::ItemSet>("samples/journey/cars");
    EXPECT_EQ(Progress().GetItemSet(*cars).EquippedItem(), 1);
    Press("Back");

    Press("Play");
    ASSERT_TRUE(RunUntil([] { return bool(Scene::FindObject("car_blue")); }, 1)) << "The blue car rides the level.";
}

}  // namespace
}  // namespace Korvel::Samples
