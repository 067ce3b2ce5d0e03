/*
 * Checks what reaches the ad and analytics services when game code claims rewards, asks for
 * interstitials, fires events or changes money. Each test boots a game from JSON settings, acts
 * through the context or the progress, and then compares what the service doubles in `services`
 * have recorded. Booting comes first, because the other calls need the context it creates. Claim
 * results gather in `claims` and arrive later than the call that causes them, so tests run frames
 * before they expect one.
 */
#include "economy/analytics_fixture.h"
#include "engine/core/world.h"

namespace Korvel::Telemetry {
namespace {

using HyperCasualSetup::ClaimResult;
using Testing::Analytics;
using Testing::TestPopup;

TEST_F(Analytics, AClaimWithoutAVideoFailsAfterAMomentOfRealTime) {
    BootWith("{}");
    services.ads.rewardedAvailable = false;
    Claim("reward_claim_gift");
    // The event goes out with the claim itself, although no video is there to follow it.
    EXPECT_EQ(services.analytics.EventTypes(), std::vector<std::string>{"reward_claim_gift"});
    // At scale 0 game time stands still, so a delay counted in scaled time would never end. The
    // failure must come between 0.25 and 0.35 seconds of real time.
    Time::SetScale(0);
    RunFor(0.25f);
    EXPECT_TRUE(claims.empty());
    RunFor(0.1f);
    EXPECT_EQ(claims, std::vector{ClaimResult::Failed});
    // The scale belongs to `Time` and not to the fixture, so it is put back before the test ends.
    Time::SetScale(1);
}

TEST_F(Analytics, AClaimReportsTheVideosEndOnceAndLater) {
    BootWith("{}");
    const std::vector<std::pair<Services::RewardedVideoResult, ClaimResult>> cases{
        {Services::RewardedVideoResult::Skipped, ClaimResult::Canceled},
        {Services::RewardedVideoResult::Finished, ClaimResult::Claimed},
        {Services::RewardedVideoResult::Failed, ClaimResult::Failed}};
    Time::SetScale(0);  // A video pauses the game; its result must still come.
    for (const auto& [video, claim] : cases) {
        // Emptied for each case, so that the comparison below also proves there is exactly one
        // result.
        claims.clear();
        EXPECT_EQ(Claim("reward").back(), "ShowRewardedVideo");
        services.ads.onRewardedResult(video);
        services.ads.onRewardedResult(video);  // A second report of the facade has no request to reach.
        // The service's callback only notes the result. The claim ends in the next frame, outside
        // the callback.
        EXPECT_TRUE(claims.empty());
        Step();
        EXPECT_EQ(claims, std::vector{claim});
    }
    Time::SetScale(1);
    // Claims name no event of their own, so the ad manager adds no suffix events.
    EXPECT_EQ(services.analytics.EventTypes(), std::vector<std::string>(3, "reward"));
}

TEST_F(Analytics, WithoutAnAdManagerInterstitialsAreDroppedAndClaimsFail) {
    // The `false` boots without the ad manager. The claim then still gets its failure after the
    // usual short delay, so a caller waiting for an answer isn't left hanging, but neither a video
    // nor an event is requested.
    BootWith("{}", false);
    Context().ShowInterstitial("level_end");
    Claim("reward");
    RunFor(0.35f);
    EXPECT_EQ(claims, std::vector{ClaimResult::Failed});
    EXPECT_TRUE(services.ads.calls.empty());
    EXPECT_TRUE(services.analytics.events.empty());
}

TEST_F(Analytics, APopupCanStandBeforeTheInterstitial) {
    // The popup flag is text, read without regard to case or surrounding spaces, so " TRUE " turns
    // it on.
    BootWith(R"({"popup": " TRUE ", "first": 0})");
    Step();
    Context().ShowInterstitial("level_end");
    const Ref<TestPopup> popup = Flow().extraMenus[0].GetTyped<TestPopup>();
    EXPECT_EQ(Flow().TopMenu(), popup);
    EXPECT_TRUE(services.ads.calls.empty());
    // The popup holds the interstitial back: the ad is requested from inside the close action,
    // with no frame in between. The event name gets the prefix "inter_".
    popup->CloseAction()();
    EXPECT_EQ(services.ads.calls, std::vector<std::string>{"ShowInterstitial"});
    EXPECT_EQ(services.analytics.EventTypes(), std::vector<std::string>{"inter_level_end"});
}

TEST_F(Analytics, APopupThatIsOffOrHasNoAdShowsNothingFirst) {
    BootWith(R"({"first": 0})");
    Step();
    Context().ShowInterstitial("a");
    EXPECT_EQ(services.ads.calls, std::vector<std::string>{"ShowInterstitial"});

    services.ads.calls.clear();
    // From here on the popup is enabled, so the ad timer alone decides. With the timer not ready
    // there is no ad to announce, and the top menu must stay the same.
    Assets().Load<AnalyticsReferences>("test/refs")->InterstitialPopupEnabledDRD.variable.SetValue("true", 1);
    services.ads.timerReady = false;
    const Ref<Korvel::UI::BaseMenu> top = Flow().TopMenu();
    Context().ShowInterstitial("b");
    EXPECT_EQ(Flow().TopMenu(), top);
    EXPECT_TRUE(services.ads.calls.empty());
}

TEST_F(Analytics, EventsCarryTheLevelAndSanitizedNames) {
    BootWith("{}");
    // A level index passed in is reported counting from one, so 4 becomes 5. A run of spaces turns
    // into a single underscore, in parameter names and values as well as in the event name.
    Context().FireAnalyticsEvent("market  open", {{"item name", "red car"}}, 4);
    // Only spaces are replaced, so the tab stays. Level -1 stands for the current level: index 0,
    // reported as 1.
    Context().FireAnalyticsEvent("tab\tkept", {}, -1);
    // An empty name sends nothing, which is why two events are expected after three calls.
    Context().FireAnalyticsEvent("", {}, -1);
    ASSERT_EQ(services.analytics.events.size(), 2);
    const auto& first = services.analytics.events[0];
    EXPECT_EQ(first.type, "market_open");
    EXPECT_EQ(first.level, 5);
    EXPECT_EQ(first.parameters, (Services::AnalyticsParameters{{"levelName", "level0"}, {"item_name", "red_car"}}));
    EXPECT_EQ(services.analytics.events[1].type, "tab\tkept");
    EXPECT_EQ(services.analytics.events[1].level, 1);

    // In the editor the event is written to the log and the service doesn't receive it.
    World::Get<RunMode>().editor = true;
    Context().FireAnalyticsEvent("quiet", {}, -1);
    EXPECT_EQ(services.analytics.events.size(), 2);
    EXPECT_EQ(Messages().back(), "FireAnalyticsEvent: quiet");
}

TEST_F(Analytics, BeforeAnyLevelEventsHaveLevelZero) {
    // The flow starts in a main menu, so no level has been opened and -1 has no current level to
    // fall back on.
    BootWith("{}", true, {.flow = {{"mainMenu", R"({"MainMenu": {}})"}}});
    Context().FireAnalyticsEvent("menu", {}, -1);
    ASSERT_EQ(services.analytics.events.size(), 1);
    EXPECT_EQ(services.analytics.events[0].level, 0);
}

TEST_F(Analytics, MoneyWithASourceIsReportedInWholeUnits) {
    BootWith("{}");
    Progress().SetTotalScore(100);
    // Fractions are cut off, not rounded: 12.9 is reported as 12, and the new total of 112.9 as
    // 112.
    Progress().ChangeTotalScore(Context(), 12.9f, "LevelEnd");
    // A blank source or a change of zero is left out of the report, and so is the `SetTotalScore`
    // above. One transaction remains.
    Progress().ChangeTotalScore(Context(), 1, " ");
    Progress().ChangeTotalScore(Context(), 0, "LevelEnd");
    const Services::MoneyTransaction expected{"money", 1, 12, 112, "LevelEnd"};
    EXPECT_EQ(services.analytics.transactions, std::vector{expected});
}

TEST_F(Analytics, TheRemoteSupportHasTheContextReadTheService) {
    Korvel::Testing::GameText game;
    game.contextComponents["GameContextRemoteSupport"] = "{}";
    BootWith(R"({"speed": 7})", false, game);
    // The key that is set comes from the service, and the one that isn't returns the caller's
    // fallback.
    EXPECT_EQ(Context().RemoteConfig().GetInt("speed", 1), 7);
    EXPECT_EQ(Context().RemoteConfig().GetInt("absent", 1), 1);
}

}  // namespace
}  // namespace Korvel::Telemetry
