/*
 * Runs the rating prompt in a booted game of two levels, with recorded review services in place of
 * a store. The fixture makes the first prompt due at 120 seconds and later ones 600 apart, and
 * chooses whether a prompt waits for a level change. The tests then move time on, count the review
 * requests and answer them by hand to see what gets launched.
 */
#include "economy/rating/rate_us_manager.h"
#include "economy/register_types.h"
#include "engine/core/time.h"
#include "frame/screens/game_over_menu.h"
#include "support/game_test.h"
#include "support/recording_services.h"

namespace Korvel::Ads {
namespace {

class RateUs : public Testing::GameTest {
protected:
    RateUs() : GameTest(RegisterEconomyTypes) {}

    void BootWith(bool levelBased) {
        Assets().AddText("test/refs", R"({"type": "AdAnalyticsReferences",
            "RateUsFirst": {"name": {"name": "first"}, "variable": {"defaultValue": 120}},
            "RateUsFrequency": {"name": {"name": "frequency"}, "variable": {"defaultValue": 600}}})");
        Boot({.levels = {"{}", "{}"},
              .contextType = "GameContextWithAnalytics",
              .context = {{"analyticsReferences", R"("test/refs")"}},
              .contextComponents = {{"RateUsManager", fmt::format(R"({{"levelBased": {}}})", levelBased)}}});
        manager = context->GetComponent<RateUsManager>();
    }
    /// Plays on in big frames, which the clock takes whole.
    void Play(float seconds) { RunFor(seconds, 0.25f); }
    int Requests() const { return static_cast<int>(services.review.requests.size()); }

    Testing::RecordingServices services;
    Ref<RateUsManager> manager;
};

TEST_F(RateUs, ALevelBasedPromptWaitsForTheNextLevelWithTheClockHeld) {
    BootWith(true);
    Play(119);
    EXPECT_FALSE(manager->WillItBeShown());
    Play(2);
    ASSERT_TRUE(manager->WillItBeShown());
    // The prompt fell due at 120 seconds. Until the level changes the clock must stand still, so
    // the 30 seconds below add nothing to it.
    const float held = manager->Clock();
    Play(30);
    EXPECT_EQ(manager->Clock(), held);
    EXPECT_EQ(Requests(), 0);

    FinishLevel(true);
    Top<HyperCasualSetup::UI::GameOverMenu>()->NextLevelAction();
    Settle();
    EXPECT_EQ(Requests(), 1);
    EXPECT_FALSE(manager->WillItBeShown());
    EXPECT_FLOAT_EQ(manager->NextPrompt(), held + 600);

    // A ticket that comes without an error has to reach the launch unchanged.
    services.review.requests.front()(Services::ReviewError::None, {7});
    ASSERT_EQ(services.review.launches.size(), 1u);
    EXPECT_EQ(services.review.launches.front().ticket, Services::ReviewTicket{7});
}

TEST_F(RateUs, WithoutLevelsItPromptsAtEachDueTimeAndAPauseBringsNoneCloser) {
    BootWith(false);
    Play(121);
    EXPECT_EQ(Requests(), 1);
    // The first due time plus the frequency: 120 + 600 = 720, although 121 seconds have been
    // played.
    EXPECT_FLOAT_EQ(manager->NextPrompt(), 720);
    Time::SetScale(0);
    Play(700);
    EXPECT_EQ(Requests(), 1);
    Time::SetScale(1);
    // The 700 seconds at scale 0 didn't count, so this takes the clock from about 121 to 721, just
    // past the second due time.
    Play(600);
    EXPECT_EQ(Requests(), 2);
    EXPECT_FLOAT_EQ(manager->NextPrompt(), 1320);

    services.review.requests.front()(Services::ReviewError::StoreUnavailable, {});
    EXPECT_TRUE(services.review.launches.empty());
    EXPECT_THAT(Messages(), testing::Contains(testing::HasSubstr("StoreUnavailable")));
}

}  // namespace
}  // namespace Korvel::Ads
