/*
 * Boots a small game with analytics, recorded services and an ad manager, for the tests of ads and
 * rewards. BootWith loads the remote values, writes the references that name them and fills in the
 * game's text before it boots the game. Tests then act through Context and AdManager and read what
 * happened from `services` and `claims`. Both accessors dereference what booting creates, so
 * BootWith must come first.
 */
#pragma once

#include "economy/ads/abstract_ad_manager.h"
#include "economy/ads/ad_analytics_references.h"
#include "economy/analytics/game_context_with_analytics.h"
#include "economy/register_types.h"
#include "services/remote_values.h"
#include "support/game_test.h"
#include "support/recording_services.h"

namespace Korvel::Telemetry::Testing {

using HyperCasualSetup::ClaimResult;

/// A network that is ready at once and says nothing of its own.
class TestAdManager final : public Ads::AbstractAdManager {
public:
    static void Describe(Fields<TestAdManager>& fields) { fields.Base<AbstractAdManager>(); }
    using AbstractAdManager::RewardedResultCallback;

protected:
    void InitPelmoraAds() override {}
    // Reports the network as initialised as soon as callbacks are set up, so no test has to wait
    // for it.
    void SetUpPelmoraAdsCallbacks() override { IsSdkInitialized = true; }
};

/// A popup that records its close action.
class TestPopup final : public Korvel::UI::BaseMenu, public GameContextWithAnalytics::IInterstitialPopup {
public:
    static void Describe(Fields<TestPopup>& fields) { fields.Base<BaseMenu>(); }
    const Callback<void()>& CloseAction() const override { return _closeAction; }
    // The action is just stored; a test that wants it to run must call it through CloseAction.
    void SetCloseAction(Callback<void()> action) override { _closeAction = std::move(action); }

private:
    Callback<void()> _closeAction;
};

class Analytics : public Korvel::Testing::GameTest {
protected:
    Analytics() : GameTest(RegisterEconomyTypes) {
        // The game's text refers to these types by name, so they are registered before anything
        // boots.
        Assets().Types().Add<TestAdManager>("TestAdManager").Add<TestPopup>("TestPopup");
    }

    /// Boots a game of two levels with an ad manager (unless `ads` is false) and the given remote values.
    void BootWith(std::string_view remote, bool ads = true, Korvel::Testing::GameText game = {}) {
        // Loaded before Boot, so the values are in place when the game's components start.
        Services::RemoteValues().Load(remote);
        // Each entry pairs a remote name with a default. A name missing from `remote` takes the
        // default: "{}" gives 30 for "first", while {"first": 0} gives 0.
        Assets().AddText("test/refs", R"({"type": "AdAnalyticsReferences",
            "InterstitialPopupEnabledDRD": {"name": {"name": "popup"}, "variable": {"defaultValue": "false"}},
            "InterstitialFirstDRD": {"name": {"name": "first"}, "variable": {"defaultValue": 30}},
            "InterstitialFrequencyDRD": {"name": {"name": "frequency"}, "variable": {"defaultValue": 45}},
            "InterstitialCooldownAfterSuccessfulRewardedDRD": {"name": {"name": "cooldown"}, "variable": {"defaultValue": 20}},
            "NoAdsOfferClick": {"name": "no_ads_click"}, "NoAdsOfferNoThanks": {"name": "no_ads_no"},
            "NoAdsOfferFirstAd": {"name": {"name": "first_ad"}, "variable": {"defaultValue": 3}},
            "NoAdsOfferRepeat": {"name": {"name": "repeat"}, "variable": {"defaultValue": "false"}},
            "NoAdsOfferRepeatAdCount": {"name": {"name": "repeat_count"}, "variable": {"defaultValue": 5}},
            "NoAdsOfferNoThanksDelay": {"name": {"name": "no_thanks_delay"}, "variable": {"defaultValue": 2}}})");
        game.levels = {"{}", "{}"};
        game.contextType = "GameContextWithAnalytics";
        game.context["analyticsReferences"] = R"("test/refs")";
        // The context takes its interstitial popup from this place in extraMenus, so a test that
        // brings menus of its own must put that popup first.
        game.context["interstitialExtraMenuIndex"] = "0";
        if (!game.flow.Find("extraMenus")) game.flow["extraMenus"] = R"([{"TestPopup": {}}])";
        // A test that passes false can bring another manager through contextComponents.
        if (ads) game.contextComponents["TestAdManager"] = R"({"_debug": false})";
        Boot(game);
    }

    GameContextWithAnalytics& Context() const { return *context.As<GameContextWithAnalytics>(); }
    Ads::AbstractAdManager& AdManager() const { return *Context().AdManager().Cast<Ads::AbstractAdManager>(); }
    // Returns the ad calls recorded so far, including those from before this claim. The result of
    // the claim goes to `claims` when the callback comes.
    std::vector<std::string> Claim(const std::string& name) {
        Context().ClaimReward(name, Unbound([this](ClaimResult result) { claims.push_back(result); }));
        return services.ads.calls;
    }

    // Records calls and events, and holds the callbacks through which a test can answer for the ad
    // network.
    Korvel::Testing::RecordingServices services;
    std::vector<ClaimResult> claims;
};

}  // namespace Korvel::Telemetry::Testing
