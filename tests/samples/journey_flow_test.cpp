/*
 * Walks the journey sample from menu to menu by pressing buttons, then restarts and checks what
 * was kept. The steps share one run and build on each other: the car taken and the level won
 * before the restart are what the progress must hold after it.
 */
#include "engine/ui/widgets/button.h"
#include "frame/market/base_market_menu.h"
#include "frame/screens/game_over_menu.h"
#include "frame/screens/main_menu.h"
#include "frame/screens/pause_menu.h"
#include "frame/selection/level_select_menu.h"
#include "level/model/level.h"
#include "samples/register_types.h"
#include "support/finger.h"
#include "support/sample_game_test.h"

namespace Korvel::HyperCasualSetup {
namespace {

using Testing::PixelOf;
using Testing::Tap;

/// Plays the journey sample as a player would, with taps on its buttons.
class Journey : public Testing::SampleGameTest {
protected:
    Journey() : SampleGameTest(RegisterSampleTypes) {}

    void Start() {
        Open("samples/journey");
        Settle();
    }
};

TEST_F(Journey, GoesThroughEveryScreenAndKeepsWhatWasWon) {
    Start();
    ASSERT_TRUE(IsOnTop<UI::MainMenu>());

    Press("Market");
    const Ref<UI::BasicMarketMenu> market = Flow().TopMenu().As<UI::BasicMarketMenu>();
    ASSERT_TRUE(market);
    Press(*market->elements[0]->mainButton);
    const Ref<ItemSet> cars = market->itemSet;
    EXPECT_EQ(Progress().GetItemSet(*cars).EquippedItem(), 0);
    Press("Back");
    ASSERT_TRUE(IsOnTop<UI::MainMenu>());

    Press("Levels");
    const Ref<UI::LevelSelectMenu> levels = Flow().TopMenu().As<UI::LevelSelectMenu>();
    ASSERT_TRUE(levels);
    const Ref<UI::WorldSelectPanel> page = levels->Scroll().Pages()[0];
    ASSERT_EQ(page->elements.Count(), 2);
    Press(*page->elements[1]);  // Locked.
    // A locked level leaves the list on top, so the next press can still reach the open one.
    EXPECT_TRUE(IsOnTop<UI::LevelSelectMenu>());
    Press(*page->elements[0]);
    ASSERT_TRUE(Flow().CurrentPlayer());
    EXPECT_EQ(Flow().CurrentPlayer()->level->Name(), "level1");

    Press("Pause");
    ASSERT_TRUE(IsOnTop<UI::PauseMenu>());
    Press("Continue");
    EXPECT_FALSE(IsOnTop<UI::PauseMenu>());

    // What the game's own components would do: score, and win.
    Flow().CurrentPlayer()->SetScore(12);
    // The win is reported by hand, so a step and a settle follow before the menu it brings is
    // looked for.
    Flow().CurrentPlayer()->FinishGame(true, 0);
    Step();
    Settle();
    ASSERT_TRUE(IsOnTop<UI::GameOverMenu>());
    Press("Next");
    ASSERT_TRUE(Flow().CurrentPlayer());
    EXPECT_EQ(Flow().CurrentPlayer()->level->Name(), "level2");

    Restart();
    Start();
    const AGameProgress& progress = Progress();
    EXPECT_FLOAT_EQ(progress.TotalScore(), 12);
    // Level ids count from 0, so world 0, level 1 is the level named level2.
    EXPECT_EQ(progress.NextLevelToPlay(), Core::LevelId::FromWorldLevel(0, 1));
    // Loaded by path again, as the set held in cars comes from the run before the restart.
    EXPECT_TRUE(Progress().GetItemSet(*Assets().Load<ItemSet>("samples/journey/cars")).HasItem(0));
    // Play goes on from the saved progress: with level1 won it opens level2, not the first level
    // again.
    Press("Play");
    EXPECT_EQ(Flow().CurrentPlayer()->level->Name(), "level2");
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup
