/*
 * Tests challenge levels from play to payout. The first fixture runs a level with a one-second
 * timer and two stars, and reads the challenge's outputs through a probe wired to them. The second
 * opens a level with its own game-over menu, whose extension pays a prize for each threshold newly
 * reached. Stars are set on the player before the level is finished, since the menu works from the
 * result. Payouts come one after another over time, so the tests run the clock between checks of
 * the total.
 */
#include "economy/challenges/challenge_game_component.h"
#include "economy/challenges/challenge_game_over_extension.h"
#include "economy/challenges/challenge_hud_extension.h"
#include "economy_game.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/widgets/button.h"
#include "frame/screens/game_hud.h"
#include "frame/screens/game_over_menu.h"

namespace Korvel::HyperCasualSetup::UI::ChallengeSystem {
namespace {

// Output 0 goes to probe input 0 and output 1 to input 1, so the input recorded by the probe tells
// which output fired. Two stars complete the challenge.
constexpr const char* TimedLevel = R"({
    "challenge": {"type": "ChallengeGameComponent", "timeLimit": 1, "startTimerOnStart": true,
                  "connections": ["0 -> probe.0", "1 -> probe.1"]},
    "stars": {"type": "LevelAchievementComponent", "maxPotentialValue": 2},
    "probe": {"type": "Probe"}})";

class ChallengeLevel : public Testing::EconomyTest {
protected:
    // Dereferences without a check, so the level being played must contain the challenge
    // component.
    ChallengeGameComponentData& Game() const { return *ChallengeGameComponentData::GetFromPlayer(Player()); }
    // Input numbers in the order the signals arrived. An empty list means that no output has
    // fired.
    std::vector<int> Outputs() const {
        std::vector<int> inputs;
        for (const auto& signal : Placed<Testing::Probe>().signals) inputs.push_back(signal.input);
        return inputs;
    }
};

TEST_F(ChallengeLevel, TheLastStarStopsTheTimerAndSignalsOutputOne) {
    BootEconomy({.levels = {TimedLevel}});
    RunFor(0.5f);
    // The tolerance allows for time passing in whole frames.
    EXPECT_NEAR(Game().LeftTime(), 0.5f, 0.05f);
    Player().SetLevelChallenge(1);
    // One star of two isn't enough, and the timer goes on.
    EXPECT_TRUE(Outputs().empty());
    Player().SetLevelChallenge(2);
    EXPECT_EQ(Outputs(), std::vector<int>{1});
    // Goes to 1.5 seconds in all, past the limit of 1. If the timer were still running, output 0
    // would follow output 1.
    RunFor(1);
    EXPECT_EQ(Outputs(), std::vector<int>{1});
}

TEST_F(ChallengeLevel, ATimerRunningOutSignalsOutputZero) {
    BootEconomy({.levels = {TimedLevel}});
    int ends = 0;
    Game().OnTimerEnded += Unbound([&](ChallengeGameComponentData&) { ++ends; });
    RunFor(1.1f);
    EXPECT_EQ(Outputs(), std::vector<int>{0});
    EXPECT_EQ(ends, 1);
    // The time is held at exactly 0, although the run goes 0.1 seconds beyond the limit.
    EXPECT_EQ(Game().LeftTime(), 0);
}

TEST_F(ChallengeLevel, TheHudShowsTimeLeftAndStarsOnlyInAChallengeLevel) {
    // The second level is empty, which makes it the one without a challenge. The extension's root
    // is its own object, so hiding the root hides the time, the stars and the bar together.
    BootEconomy({.levels = {TimedLevel, "{}"},
                 .flow = {{"gameHud", R"({"GameHud": {"_extensions": ["#Challenge"]}, "children": {"Challenge": {
                     "ChallengeHudExtension": {"root": "#Challenge", "leftTime": "#Left", "leftTimeFormat": "{0:0.0}",
                                               "score": "#Stars", "scoreFormat": "{0}/{1}", "progressImage": "#Fill",
                                               "timerRoot": "#Left"},
                     "CanvasGroup": {}, "children": {"Left": {"Text": {}}, "Stars": {"Text": {}}, "Fill": {"Image": {}}}}}})"}}});
    const auto hud = Flow().CurrentHud()->GetExtension<ChallengeHudExtension>(0);
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->leftTime.GetText(), "1.0");
    EXPECT_EQ(hud->score.GetText(), "0/2");
    RunFor(0.5f);
    EXPECT_EQ(hud->leftTime.GetText(), "0.5");
    Player().SetLevelChallenge(1);
    EXPECT_EQ(hud->score.GetText(), "1/2");
    // One star of two fills half of the bar.
    EXPECT_FLOAT_EQ(hud->progressImage->fillAmount, 0.5f);

    // The same extension object is kept into the next level, so it has to hide itself there.
    FinishLevel(true);
    Flow().CurrentGameOverMenu()->NextLevelAction();
    Settle();
    EXPECT_FALSE(hud->root->GetSceneObject().IsActiveSelf());
}

class ChallengeResult : public Testing::EconomyTest {
protected:
    /// Level 0.0 is a challenge with thresholds 1, 2 and 3 worth 10, 20 and 30 coins; its game-over menu is the
    /// flow's extra menu 0, and the flow's own has no prizes.
    void SetUp() override {
        // Added before booting, because the menu in the flow refers to this data by its path.
        Assets().AddText("test/challenges", R"({"type": "ChallengeData", "levels": [{"level": "0.0", "scores": [
            {"value": 1, "prize": {"value": 10}}, {"value": 2, "prize": {"value": 20}},
            {"value": 3, "prize": {"value": 30}}]}]})");
        BootEconomy({.levels = {"{}", "{}"},
                     .flow = {{"mainMenu", R"({"MainMenu": {}})"},
                              {"extraMenus", R"([{"GameOverMenu": {"_extensions": ["#Prizes"]},
            "children": {"Prizes": {"ChallengeGameOverExtension": {"data": "test/challenges", "prizes": {"itemRes": "#Prize"},
                                    "replayButton": "#Replay", "noThanksButton": "#NoThanks"},
                "children": {"Prize": {"active": false, "UIItem": {}}, "Replay": {"Button": {}},
                             "NoThanks": {"Button": {}}}}}}])"}}});
        // The flow starts in the main menu, so the level is opened by hand with the challenge menu
        // in place of the flow's usual one.
        challengeOver = Flow().extraMenus[0].InstanceSafe().Cast<GameOverMenu>();
        ASSERT_TRUE(Flow().TryOpenLevel(Core::LevelId::New(0, 0), Flow().gameHud.InstanceSafe(), challengeOver, {}));
        Settle();
    }
    /// Wins with `stars`, and waits until the game-over menu is open.
    void Win(int stars) {
        // The stars must be there before the level ends, or the result would not contain them.
        Player().SetLevelChallenge(stars);
        FinishLevel(true);
        ASSERT_EQ(Top<GameOverMenu>(), challengeOver);
    }
    ChallengeGameOverExtension& Extension() const {
        return *challengeOver->GetExtension<ChallengeGameOverExtension>(0);
    }

    Ref<GameOverMenu> challengeOver;
};

TEST_F(ChallengeResult, NewThresholdsPayOneAfterAnotherThenTheMenuTakesInput) {
    Win(2);
    // The menu takes no input until the payout is over, so a button can't leave it halfway.
    EXPECT_FALSE(challengeOver->Interactable());
    EXPECT_THAT(Claims().events, testing::Contains("challenge_level_score limit_score=3 score=2"));
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 0);
    // Prizes follow each other at intervals of about 0.4 seconds: the total is 10 after the first
    // and 10 + 20 = 30 after the second.
    RunFor(0.45f);
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 10);
    EXPECT_FALSE(challengeOver->Interactable());
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 30);
    RunFor(0.4f);  // The new best score has its turn too.
    EXPECT_TRUE(challengeOver->Interactable());
    // State 1 marks a threshold as reached. Two stars reach the first two and leave the third at
    // 0.
    EXPECT_EQ(Extension().prizes[1]->CurrentState(), 1);
    EXPECT_EQ(Extension().prizes[2]->CurrentState(), 0);
}

TEST_F(ChallengeResult, AReplayKeepsTheChallengeMenusAndPaysOnlyWhatIsNew) {
    Win(2);
    RunFor(1);
    // The replay must open with the same game-over menu again. `Win` asserts this, and the flow's
    // own menu would pay nothing.
    Extension().replayButton->onClick();
    Settle();
    Win(3);
    EXPECT_EQ(Extension().prizes[0]->CurrentState(), 1);  // Reached by the old result already.
    RunFor(1);
    // The first win paid 10 + 20, and the second adds only the 30 for the third threshold. Paying
    // every reached threshold again would give 90.
    EXPECT_FLOAT_EQ(Progress().TotalScore(), 60);
}

TEST_F(ChallengeResult, NoThanksShowsTheInterstitialAndGoesOn) {
    Win(1);
    // Lets the payout finish, so that the menu accepts input before the button is used.
    RunFor(1);
    Extension().noThanksButton->onClick();
    // The interstitial is requested by the click itself, before any frame has run.
    EXPECT_EQ(Claims().interstitials, (std::vector<std::string>{"int_ad_impression_challenge"}));
    Settle();
    EXPECT_NE(Top<GameOverMenu>(), challengeOver);
}

}  // namespace
}  // namespace Korvel::HyperCasualSetup::UI::ChallengeSystem
