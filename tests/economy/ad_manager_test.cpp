/*
 * Checks when the ad manager lets ads play and which events it records. Interstitials are paced by
 * a clock that follows play time; rewarded videos run one at a time, and a finished one sets a new
 * time for the next interstitial. The tests take the network's part by calling its result callback
 * themselves. The times come from the fixture's defaults: 30 s to the first interstitial, 45 s
 * between two, and 20 s after a video.
 */
#include "economy/analytics_fixture.h"

namespace Korvel::Ads {
namespace {

using Telemetry::InterstitialState;
using Telemetry::RewardedResult;

class AdManagers : public Telemetry::Testing::Analytics {
protected:
    void SetUp() override {
        BootWith("{}");
        Step();  // The manager starts its clock.
    }
    /// Runs the clock to `clock` seconds of play.
    void RunClockTo(float clock) { RunFor(clock - AdManager().InterstitialPacing().Clock(), 0.25f); }
    // A refusal reaches the callback before ShowInterstitial returns, so `shown` starts as true
    // and is cleared just by NotEvenShown.
    bool Show(const std::string& name = "end") {
        bool shown = true;
        AdManager().ShowInterstitial(
            Unbound([&](InterstitialState state) { shown = state != InterstitialState::NotEvenShown; }), name);
        return shown;
    }
};

TEST_F(AdManagers, PaceInterstitialsByTheClockOfPlay) {
    RunClockTo(29.5f);
    EXPECT_FALSE(AdManager().IsInterstitialAvailable());
    EXPECT_FALSE(Show());
    RunClockTo(31);
    // Read rather than assumed to be 31, since the clock moves in steps of a quarter second and
    // may stop elsewhere.
    const float shownAt = AdManager().InterstitialPacing().Clock();
    EXPECT_TRUE(Show());
    EXPECT_FLOAT_EQ(AdManager().InterstitialPacing().NextInterstitial, shownAt + 45);
    RunClockTo(shownAt + 44.5f);
    EXPECT_FALSE(AdManager().IsInterstitialAvailable());
    RunClockTo(shownAt + 45.5f);
    EXPECT_TRUE(AdManager().IsInterstitialAvailable());

    const float pausedAt = AdManager().InterstitialPacing().Clock();
    // At scale 0 ten seconds pass without moving the clock of play.
    Time::SetScale(0);
    RunFor(10);
    EXPECT_EQ(AdManager().InterstitialPacing().Clock(), pausedAt);
    Time::SetScale(1);
}

TEST_F(AdManagers, AFinishedVideoHoldsInterstitialsBackForItsCooldown) {
    RunClockTo(70);
    ASSERT_TRUE(Show());  // The next one would be 45 s away.
    std::vector<RewardedResult> results;
    EXPECT_TRUE(
        AdManager().ShowRewarded({}, Unbound([&](RewardedResult result) { results.push_back(result); }), "double"));
    EXPECT_FALSE(AdManager().ShowRewarded({}, {}, "again"));  // One plays at a time.
    services.ads.onRewardedResult(Services::RewardedVideoResult::Finished);
    EXPECT_EQ(results, std::vector{RewardedResult::Finished});
    // The cooldown replaces the longer wait: shown at about 70, the next interstitial was due at
    // 115 and is now due at 90.
    EXPECT_FLOAT_EQ(AdManager().InterstitialPacing().NextInterstitial, AdManager().InterstitialPacing().Clock() + 20);
    // The ad's name becomes part of the event, as "end" in "inter_end". The refused "again" leaves
    // none.
    EXPECT_EQ(services.analytics.EventTypes(), (std::vector<std::string>{"inter_end", "double_completed"}));
}

TEST_F(AdManagers, AnEndedRequestIsClearedBeforeItsOwnerHears) {
    bool startedAnother = false;
    // The callback asks for another video at once. That succeeds only if the ended request has
    // been cleared by then, since a running one refuses others.
    AdManager().ShowRewarded(
        {}, Unbound([&](RewardedResult) { startedAnother = AdManager().ShowRewarded({}, {}, ""); }), "gift");
    services.ads.onRewardedResult(Services::RewardedVideoResult::Skipped);
    EXPECT_TRUE(startedAnother);
    EXPECT_EQ(services.analytics.EventTypes(), std::vector<std::string>{"gift_skipped"});
    // The second request is still running here; a result that the manager doesn't know throws.
    EXPECT_THROW(services.ads.onRewardedResult(static_cast<Services::RewardedVideoResult>(7)), std::out_of_range);
}

TEST_F(AdManagers, RemovingAdsStopsInterstitialsButNotVideos) {
    // Past the first 30 s, so that the refusal below comes from the removal and not from the
    // pacing.
    RunClockTo(31);
    EXPECT_TRUE(AdManager().IsAdsActive());
    AdManager().SetAdsActive(false);
    EXPECT_TRUE(Progress().GetBool("ads_removed"));
    EXPECT_EQ(services.ads.calls, std::vector<std::string>{"DestroyBanner"});
    EXPECT_FALSE(AdManager().IsInterstitialAvailable());
    EXPECT_TRUE(AdManager().IsRewardedAvailable());
    TakeErrors();  // The game has no banner backdrop.
}

TEST_F(AdManagers, ABlankNameShowsTheAdWithoutAnEvent) {
    RunClockTo(31);
    EXPECT_TRUE(Show(" "));
    EXPECT_EQ(services.ads.calls, std::vector<std::string>{"ShowInterstitial"});
    EXPECT_TRUE(services.analytics.events.empty());
}

class NetworkVariants : public Telemetry::Testing::Analytics {};

TEST_F(NetworkVariants, ABuildWithoutTheNetworksHasNoAds) {
    Korvel::Testing::GameText game;
    game.contextComponents["AdManagerNetworkA"] = "{}";
    // Without the fixture's test manager, the one named above is the game's ad manager.
    BootWith("{}", false, game);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("build switch of network A is undefined")));
    AbstractAdManager& manager = *Context().AdManager().Cast<AbstractAdManager>();
    EXPECT_FALSE(manager.ShowRewarded({}, {}, "gift"));
    bool notShown = false;
    // A refused interstitial still calls back, with NotEvenShown, so its caller isn't left
    // waiting.
    manager.ShowInterstitial(
        Unbound([&](InterstitialState state) { notShown = state == InterstitialState::NotEvenShown; }), "end");
    EXPECT_TRUE(notShown);
    EXPECT_TRUE(services.ads.calls.empty());
}

}  // namespace
}  // namespace Korvel::Ads
