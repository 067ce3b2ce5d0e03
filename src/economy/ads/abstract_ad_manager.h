#pragma once

#include <string>

#include "economy/analytics/ad_manager_interface.h"
#include "engine/scene/behaviour.h"
#include "foundation/scheduling/routine_manager.h"
#include "services/ad_facade.h"

namespace Korvel::Telemetry {
class GameContextWithAnalytics;
}

namespace Korvel::Ads {

/// The ads of the game, over the publisher's facade: paces interstitials on a clock of play time, runs the rewarded
/// flow, reports the ad funnel, keeps the removal of ads in the save and shows the banner's backdrop. A network
/// variant starts its network and wires the facade's notices; until it reports the network ready, no ad is available.
class AbstractAdManager : public Behaviour, public Telemetry::IAdManager {
public:
    using InterstitialState = Telemetry::InterstitialState;
    using RewardedResult = Telemetry::RewardedResult;

    static constexpr std::string_view InterstitialEventPrefix = "inter_";
    static constexpr std::string_view RewardedEventImpressionSuffix = "_impression";
    static constexpr std::string_view RewardedEventCompletedSuffix = "_completed";
    static constexpr std::string_view RewardedEventSkippedSuffix = "_skipped";
    /// The saved flag, absent on a fresh save.
    static constexpr std::string_view AdsRemovedKey = "ads_removed";

    /// When interstitials may show. The clock counts scaled seconds since the manager started.
    struct Interstitial {
        bool IsClockReachedNextInterstital() const { return NextInterstitial < _clock; }
        float Clock() const { return _clock; }

        int Inception = 0;        ///< Seconds before the first.
        int Delta = 0;            ///< Seconds between two.
        int CooldownAfterRW = 0;  ///< Seconds without any after a finished rewarded video.
        float NextInterstitial = 0;
        float _clock = 0;
        bool _timerPaused = false;
        float _printClock = 0;
        Callback<void(InterstitialState)> _onInterstitialStateChange;
        std::string EventName;
    };

    /// The rewarded request in progress.
    struct RewardedCallback {
        bool rewardedPlaying = false;
        Callback<void()> onRewardedAdStart;
        Callback<void(RewardedResult)> onRewardedAdFinish;
        std::string eventName;
    };

    /// The one backdrop drawn behind the banner, made from the template "ad_banner_bg" on first use.
    class BannerResourceLoader {
    public:
        static constexpr std::string_view c_bannerPath = "ad_banner_bg";
        static BannerResourceLoader& Instance();
        /// Absent when the game has no such template.
        Ref<SceneObject> Canvas();

    private:
        Ref<SceneObject> _canvas;
        bool _made = false;
    };

    static void Describe(Fields<AbstractAdManager>& fields);

    bool IsAdsActive() const override;
    void SetAdsActive(bool active) override;
    bool IsBannerAvailable() const override;
    bool IsInterstitialAvailable() const override;
    bool IsRewardedAvailable() const override;
    void ShowInterstitial(Callback<void(InterstitialState)> onInterstitialStateChange,
                          const std::string& eventName) override;
    bool ShowRewarded(Callback<void()> onRewardedAdStart, Callback<void(RewardedResult)> onRewardedAdFinish,
                      const std::string& eventName) override;

    void NotifyOnSdkInitialized(const Callback<void()>& action);
    void NotifyOnBannerInitialized(const Callback<void()>& action);
    void NotifyOnRewadedInitialized(const Callback<void()>& action) { action(); }
    void NotifyOnInsterstitialInitialized(const Callback<void()>& action) { action(); }

    void ShowBanner();
    void HideBanner();
    /// Waits for a banner, then loads one that shows itself, with the backdrop on.
    Task ShowBannerDelayed();
    void PauseTimer() { interstitial._timerPaused = true; }
    void ResumeTimer() { interstitial._timerPaused = false; }

    bool Debug() const { return _debug; }
    const Ref<Telemetry::GameContextWithAnalytics>& Context() const { return _gameContext; }
    const Interstitial& InterstitialPacing() const { return interstitial; }
    const RewardedCallback& CallbackData() const { return callbackData; }

    Event<> OnBannerLoaded, OnBannerFailed, OnBannerClicked, OnBannerExpanded, OnBannerCollapsed;
    Event<> OnInterstitialLoaded, OnIntersititalFailed, OnIntersititalDismissed, OnIntersititalShown,
        OnIntersititalClicked;
    Event<> OnRewardedLoaded, OnRewardedFailed, OnRewardedShown, OnRewardedClicked, OnRewardedFailedToPlay,
        RewardedReceivedReward, OnRewardedClosed;

    bool IsSdkInitialized = false;
    bool IsBannerLoaded = false;

protected:
    void OnCreate() override;
    void OnStart() override;

    /// Starts the network.
    virtual void InitPelmoraAds() = 0;
    /// Wires the facade's notices to the events above, and reports readiness through `IsSdkInitialized`.
    virtual void SetUpPelmoraAdsCallbacks() = 0;
    /// Where the facade reports each rewarded video's end.
    void RewardedResultCallback(Services::RewardedVideoResult result);

    Event<> _onSdkInitialized;
    Event<> _onBannerLoaded;

private:
    void MakePacing();
    void TickClock();
    void FireEvent(const std::string& name) const;
    void SwitchBackdrop(bool on) const;

    bool _debug = true;
    Ref<Telemetry::GameContextWithAnalytics> _gameContext;
    Interstitial interstitial;
    RewardedCallback callbackData;
    RoutineManager::Routine _clockRoutine;
};

/// The variants of the two ad networks. A build selects one; in this one both networks are switched off, so starting
/// either fails and no ad ever becomes available.
class AdManagerNetworkA : public AbstractAdManager {
public:
    static void Describe(Fields<AdManagerNetworkA>& fields) { fields.Base<AbstractAdManager>(); }

protected:
    void InitPelmoraAds() override;
    void SetUpPelmoraAdsCallbacks() override;
};

class AdManagerNetworkB : public AbstractAdManager {
public:
    static void Describe(Fields<AdManagerNetworkB>& fields) { fields.Base<AbstractAdManager>(); }

protected:
    void InitPelmoraAds() override;
    void SetUpPelmoraAdsCallbacks() override;
};

}  // namespace Korvel::Ads
