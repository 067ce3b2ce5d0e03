#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "frame/items/item_set.h"
#include "frame/levels/base_level_player.h"
#include "frame/market/base_market_menu.h"
#include "frame/screens/game_hud.h"
#include "frame/screens/game_over_menu.h"
#include "frame/screens/main_menu.h"
#include "frame/screens/pause_menu.h"
#include "frame/selection/level_select_menu.h"
#include "level/model/level.h"
#include "samples/lost_level.h"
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
    static bool HintIsUp() { return bool(Scene::FindObject("jump_hint")); }
    /// Taps the world below the heads-up display, which hears the finger once a physics step.
    static void TapTheWorld() {
        Testing::Finger().Press(Testing::PixelOf("Level", {0.5f, -4})).MoveBy({0, 1}, 3).Release();
    }
    /// Waits on the second level's ramp until a tap would make the car jump.
    void RideUpToTheHint() {
        ASSERT_TRUE(RunUntil([] { return !HintIsUp(); }, 0.2f)) << "The hint is up at the start.";
        ASSERT_TRUE(RunUntil(&HintIsUp, 3)) << "\"TAP TO JUMP!\" never showed.";
    }
    /// What a player new to the game takes to read the hint and tap, with room to spare.
    static constexpr float ReactionTime = 2.6f;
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
    // The first level needs no tap, and says so while the car sets off.
    ASSERT_TRUE(RunUntil([] { return bool(Scene::FindObject("ride_hint")); }, 1.5f))
        << "The first level's hint never showed.";
    ASSERT_TRUE(RunUntil([] { return !Scene::FindObject("ride_hint"); }, 3)) << "The first level's hint stays up.";
    EXPECT_FALSE(IsOnTop<GameOverMenu>()) << "The hint stayed up to the flag.";
    DriveToTheFlag();
    EXPECT_EQ(Progress().TotalScore(), 5) << "Every coin of the first level is taken.";
    EXPECT_EQ(Shown("Score"), "Best run: 5 coins");
    EXPECT_FALSE(Scene::FindObject("AllDone")) << "The first level isn't the last.";

    Press("Next");
    EXPECT_EQ(Shown("Level"), "LEVEL 2");
    RideUpToTheHint();
    RunFor(ReactionTime);
    ASSERT_TRUE(HintIsUp()) << "The hint is gone before a new player can react to it.";
    TapTheWorld();
    EXPECT_FALSE(HintIsUp()) << "The jump is used.";
    DriveToTheFlag();
    EXPECT_EQ(Progress().TotalScore(), 12);
    // The flow has no level after the second, so its card says so, and that going on plays it again.
    EXPECT_EQ(Shown("AllDone"), "ALL LEVELS DONE!");
    EXPECT_TRUE(Scene::FindObject("Again"));

    Press("Menu");
    Press("Levels");
    ASSERT_TRUE(IsOnTop<LevelSelectMenu>());
    EXPECT_FALSE(Scene::FindObject("Lock")) << "Both levels are open once played.";
    const Ref<WorldSelectPanel> page = Scene::FindComponent<LevelSelectMenu>()->Scroll().Pages()[0];
    for (int i = 0; i < page->elements.Count(); ++i)
        EXPECT_EQ(page->elements[i]->scoreImages.Count(), 1) << "Level " << i + 1 << " isn't marked done.";
    Press("LevelsBack");

    Press("Market");
    EXPECT_EQ(Shown("Coins"), "12");
    Press("Buy");  // The first for sale: the blue car, for 5.
    EXPECT_EQ(Progress().TotalScore(), 7);
    EXPECT_EQ(Shown("Coins"), "7") << "The coin count shows what is left.";
    Step();
    const Ref<BasicMarketMenu> market = Scene::FindComponent<BasicMarketMenu>();
    EXPECT_FALSE(market->elements[2]->mainButton->interactable) << "The gold car, for 15, is out of reach.";
    const Ref<HyperCasualSetup::ItemSet> cars = Assets().Load<HyperCasualSetup::ItemSet>("samples/journey/cars");
    EXPECT_EQ(Progress().GetItemSet(*cars).EquippedItem(), 1);
    Press("Back");

    Press("Play");
    ASSERT_TRUE(RunUntil([] { return bool(Scene::FindObject("car_blue")); }, 1)) << "The blue car rides the level.";
}

TEST_F(JourneySample, AFallShowsTheLossUnlessTheTapComesWhileTheHintIsUp) {
    Open("samples/journey");
    Settle();
    Press("Play");
    Flow().CurrentPlayer()->FinishGame(true, 0);  // The first level is won, to open the second.
    ASSERT_TRUE(RunUntil([this] { return IsOnTop<GameOverMenu>() && Flow().IsTopAndReady(Flow().TopMenu()); }));
    Press("Next");
    const float wonScore = Progress().TotalScore();  // What the first level took before it was won.

    // Playing a lost level again plays the same level, so the cases follow each other on the second level.
    enum class Tap { None, Early, Late };
    for (const auto& [tap, name] : {std::pair{Tap::None, "none"}, {Tap::Early, "early"}, {Tap::Late, "late"}}) {
        SCOPED_TRACE(name);
        const Ref<HyperCasualSetup::BaseLevelPlayer> level = Flow().CurrentPlayer();
        ASSERT_EQ(level->level->Name(), "level2");
        if (tap == Tap::Early) {
            RunFor(0.3f);
            TapTheWorld();  // Too soon: it mustn't cost the jump that the hint then offers.
        }
        RideUpToTheHint();
        ASSERT_TRUE(RunUntil([] { return !HintIsUp(); }, 4)) << "The hint stays up after the chance is gone.";
        if (tap == Tap::Late) TapTheWorld();
        bool hintShowed = false;
        ASSERT_TRUE(RunUntil([&] { return (hintShowed |= HintIsUp(), IsOnTop<LostLevelMenu>()); }, 3))
            << "Missing the jump shows no loss.";
        EXPECT_FALSE(hintShowed) << "The hint shows while a tap can no longer jump.";
        EXPECT_FALSE(level->SaveData()->completed);
        Settle();

        if (tap == Tap::Late) {
            Press("LostMenu");
            EXPECT_TRUE(IsOnTop<MainMenu>());
            EXPECT_FALSE(Flow().CurrentPlayer()) << "The lost level is left.";
            break;
        }
        Press("TryAgain");
        ASSERT_TRUE(RunUntil([this, &level] { return Flow().CurrentPlayer() && Flow().CurrentPlayer() != level; }, 5))
            << "The lost level isn't played again.";
        Settle();
        EXPECT_TRUE(IsOnTop<GameHud>());
    }
    EXPECT_EQ(Progress().TotalScore(), wonScore) << "A lost level pays nothing.";
}

}  // namespace
}  // namespace Korvel::Samples
