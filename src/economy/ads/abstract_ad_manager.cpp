/*
 * Runs the ads as a component: `OnStart` starts the network, gives the facade the rewarded
 * callback, sets up the pacing and lets the variant wire its notices. From then on a routine
 * advances the interstitial clock, and each interstitial requested or rewarded video finished sets
 * when the next interstitial is due. The availability queries gate what is shown and stay false
 * until `IsSdkInitialized` is set. One rewarded request at a time is held in `callbackData`, from
 * `ShowRewarded` until `RewardedResultCallback` clears it.
 */
#include "economy/ads/abstract_ad_manager.h"

#include "economy/ads/ad_analytics_references.h"
#include "economy/analytics/game_context_with_analytics.h"
#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Korvel::Ads {
namespace {

// Clock seconds between two debug lines of `TickClock`.
constexpr float ClockLinePeriod = 5;
constexpr float BannerDelaySeconds = 2;

/// A network that this build leaves out.
class NotImplemented final : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
// Empty text counts as blank too, since nothing is found in it.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

AbstractAdManager::BannerResourceLoader& AbstractAdManager::BannerResourceLoader::Instance() {
    return World::Get<BannerResourceLoader>();
}

Ref<SceneObject> AbstractAdManager::BannerResourceLoader::Canvas() {
    // The flag is set on the first call whether or not the template loads, so a missing one is
    // warned about once and not looked for again.
    if (!std::exchange(_made, true)) {
        if (const Ref<SceneObject> backdrop = AssetStore::Current().TryLoad<SceneObject>(std::string(c_bannerPath))) {
            _canvas = Instantiate(*backdrop);
        } else {
            Log::Warning("AbstractAdManager:: The game has no banner backdrop \"{}\".", c_bannerPath);
        }
    }
    return _canvas;
}

void AbstractAdManager::Describe(Fields<AbstractAdManager>& fields) {
    fields.Add("_debug", &AbstractAdManager::_debug).Add("_gameContext", &AbstractAdManager::_gameContext);
}

void AbstractAdManager::OnCreate() {
    // It lives on the context's object, where the context is to be found when the scene doesn't name it.
    if (!_gameContext) _gameContext = GetComponent<Telemetry::GameContextWithAnalytics>();
}

void AbstractAdManager::OnStart() {
    if (_debug) Log::Info("<color=yellow>AbstractAdManager::Start()</color> begins");
    // Comes first, so when a variant throws here, the callback, the pacing and the clock are not
    // set up.
    InitPelmoraAds();
    Services::Ads().onRewardedResult = Bind(this, &AbstractAdManager::RewardedResultCallback);
    MakePacing();
    callbackData = {};
    SetUpPelmoraAdsCallbacks();
    if (_debug) Log::Info("<color=green>AbstractAdManager::Start()</color> ends");
}

void AbstractAdManager::MakePacing() {
    AdAnalyticsReferences& references = _gameContext->GetAnalytics<AdAnalyticsReferences>();
    Interstitial pacing;
    pacing.Inception = references.InterstitialFirstIOS.Value();
    pacing.Delta = references.InterstitialFrequencyIOS.Value();
    pacing.CooldownAfterRW = references.InterstitialCooldownAfterSuccessfulRewardedIOS.Value();
    pacing.Inception = references.InterstitialFirstDRD.Value();
    pacing.Delta = references.InterstitialFrequencyDRD.Value();
    pacing.CooldownAfterRW = references.InterstitialCooldownAfterSuccessfulRewardedDRD.Value();
    // The new clock starts at 0, so the first due time is `Inception` itself.
    pacing.NextInterstitial = static_cast<float>(pacing.Inception);
    // Replaces the whole state: the clock returns to 0, a pause is lifted, and the stored callback
    // and event name are dropped.
    interstitial = std::move(pacing);

    // The context's scheduler runs on scaled time, so the clock stands still while the game is paused.
    _clockRoutine.Stop();
    _clockRoutine = _gameContext->GetRoutineManager().DoRoutine(Bind(this, &AbstractAdManager::TickClock));
}

void AbstractAdManager::TickClock() {
    // Time that passes during a pause is lost to the clock, so the next interstitial moves back by
    // as much.
    if (interstitial._timerPaused) return;
    const float delta = _clockRoutine.DeltaTime();
    interstitial._clock += delta;
    if (!_debug) return;
    interstitial._printClock += delta;
    if (interstitial._printClock <= ClockLinePeriod) return;
    // Subtracts the period instead of clearing, so the excess counts towards the next line: 5.2
    // leaves 0.2.
    interstitial._printClock -= ClockLinePeriod;
    Log::Info("elapsed: {} can show: {} required: {}", interstitial._clock,
              interstitial.IsClockReachedNextInterstital() ? "True" : "False", interstitial.NextInterstitial);
}

bool AbstractAdManager::IsAdsActive() const {
    // The save holds the opposite of the answer: a true flag means that ads are off.
    return !_gameContext->BaseGameProgressValue().GetBool(std::string(AdsRemovedKey));
}

void AbstractAdManager::SetAdsActive(bool active) {
    _gameContext->BaseGameProgressValue().SetBool(std::string(AdsRemovedKey), !active);
    // The choice is written to the save at once, before the banner is dealt with.
    _gameContext->GetBaseGameProgress().SaveValue();
    if (_debug) Log::Info("IsAdsActive new value: {}", active ? "True" : "False");
    active ? ShowBanner() : HideBanner();
}

bool AbstractAdManager::IsBannerAvailable() const {
    return IsSdkInitialized && IsAdsActive() && IsBannerLoaded;
}

// Two timers must agree: the pacing clock, which runs on scaled time, and the facade's own, which
// is asked with unscaled time. The clock has to pass the due time, so at exactly 60 with 60 due
// the answer is still false.
bool AbstractAdManager::IsInterstitialAvailable() const {
    return IsSdkInitialized && IsAdsActive() && interstitial.IsClockReachedNextInterstital() &&
           Services::Ads().IsInterstitialTimerReady(Time::UnscaledNow());
}

// `IsAdsActive` isn't asked, so rewarded videos stay available after ads are removed. A request in
// progress blocks another.
bool AbstractAdManager::IsRewardedAvailable() const {
    return IsSdkInitialized && !callbackData.rewardedPlaying && Services::Ads().IsRewardedVideoAvailable();
}

// When no interstitial is available, the caller's callback gets `NotEvenShown` at once, and the
// callback stored by an earlier call is left alone.
void AbstractAdManager::ShowInterstitial(Callback<void(InterstitialState)> onInterstitialStateChange,
                                         const std::string& eventName) {
    if (_debug) Log::Info("AbstractAdManager::ShowInterstitial()");
    if (IsInterstitialAvailable()) {
        interstitial._onInterstitialStateChange = std::move(onInterstitialStateChange);
        interstitial.EventName = eventName;
        // Counted from the request, not from the ad's end: at clock 100 with a `Delta` of 60, the
        // next is due after 160. Being set before the facade is called, it already refuses a
        // second request made in the meantime.
        interstitial.NextInterstitial = interstitial._clock + static_cast<float>(interstitial.Delta);
        // The name "level_end", for instance, is reported as "inter_level_end"; a blank name
        // reports nothing.
        if (!IsBlank(eventName)) FireEvent(std::string(InterstitialEventPrefix) + eventName);
        return Services::Ads().ShowInterstitial();
    }
    if (_debug) {
        const auto flag = [](bool value) { return value ? "True" : "False"; };
        Log::Info("<b><color=red>Interstital FAILED</color></b>");
        Log::Info("IsSdkInitialized: {}", flag(IsSdkInitialized));
        Log::Info("IsAdsActive: {}", flag(IsAdsActive()));
        Log::Info("IsClockReachedNextInterstital: {}", flag(interstitial.IsClockReachedNextInterstital()));
        Log::Info("isInterstitialReady(): {}", flag(Services::Ads().IsInterstitialTimerReady(Time::UnscaledNow())));
    }
    // The callback may be empty.
    if (onInterstitialStateChange) onInterstitialStateChange(InterstitialState::NotEvenShown);
}

// Returns false when no video is available, and then neither callback is called, so the caller
// must handle the refusal itself.
bool AbstractAdManager::ShowRewarded(Callback<void()> onRewardedAdStart,
                                     Callback<void(RewardedResult)> onRewardedAdFinish, const std::string& eventName) {
    if (_debug) Log::Info("AbstractAdManager::ShowRewarded()");
    if (!IsRewardedAvailable()) {
        if (_debug) {
            const auto flag = [](bool value) { return value ? "True" : "False"; };
            Log::Info("<b><color=red>Rewarded FAILED</color></b>");
            Log::Info("IsSdkInitialized:{}", flag(IsSdkInitialized));
            Log::Info("rewardedPlaying:{}", flag(callbackData.rewardedPlaying));
            Log::Info("isRewardedVideoAvailable():{}", flag(Services::Ads().IsRewardedVideoAvailable()));
        }
        return false;
    }
    if (!IsRewardedAvailable()) {
        callbackData.rewardedPlaying = false;
        onRewardedAdFinish(RewardedResult::Failed);
        return true;
    }
    // Stored before the facade is called, so that a result reported from within that call finds
    // its request.
    callbackData = {true, std::move(onRewardedAdStart), std::move(onRewardedAdFinish), eventName};
    Services::Ads().ShowRewardedVideo();
    return true;
}

// Translates the facade's result for the game, reports the funnel event and passes the result to
// whoever asked for the video. A failed video fires no event and leaves the pacing as it was.
void AbstractAdManager::RewardedResultCallback(Services::RewardedVideoResult result) {
    if (_debug) {
        static constexpr const char* names[] = {"Failed", "Skipped", "Finished"};
        const int index = static_cast<int>(result);
        Log::Info("AbstractAdManager::__rewardedAdResultCallback()");
        // The bounds check lets an unknown result be logged by its number before the switch below
        // throws.
        Log::Info("Result: {}", index >= 0 && index < 3 ? names[index] : std::to_string(index));
    }
    RewardedResult translated = RewardedResult::Failed;
    switch (result) {
        case Services::RewardedVideoResult::Failed: break;
        case Services::RewardedVideoResult::Skipped:
            if (!callbackData.eventName.empty())
                FireEvent(callbackData.eventName + std::string(RewardedEventSkippedSuffix));
            translated = RewardedResult::Skipped;
            break;
        case Services::RewardedVideoResult::Finished:
            // The cooldown replaces the earlier due time: at clock 100 with a cooldown of 90, the
            // next interstitial is due after 190.
            interstitial.NextInterstitial = interstitial._clock + static_cast<float>(interstitial.CooldownAfterRW);
            if (!callbackData.eventName.empty()) {
                FireEvent(callbackData.eventName + std::string(RewardedEventCompletedSuffix));
            }
            translated = RewardedResult::Finished;
            break;
        default: throw std::out_of_range("result: " + std::to_string(static_cast<int>(result)));
    }
    // The request is over before its owner hears of it, so that the owner may ask for another at once.
    const Callback<void(RewardedResult)> onFinish = std::exchange(callbackData, {}).onRewardedAdFinish;
    // A result that arrives with no request in progress finds an empty callback and is told to
    // nobody.
    if (onFinish) onFinish(translated);
}

// Runs `action` at once when the network is already up, so callers needn't care which came first.
// Otherwise it is kept in the event.
void AbstractAdManager::NotifyOnSdkInitialized(const Callback<void()>& action) {
    if (IsSdkInitialized) return action();
    _onSdkInitialized += action;
}

// Works as `NotifyOnSdkInitialized` does, but goes by `IsBannerLoaded`.
void AbstractAdManager::NotifyOnBannerInitialized(const Callback<void()>& action) {
    if (IsBannerLoaded) return action();
    _onBannerLoaded += action;
}

void AbstractAdManager::ShowBanner() {
    if (_debug) Log::Info("AbstractAdManager::ShowBanner()");
}

void AbstractAdManager::HideBanner() {
    if (_debug) Log::Info("AbstractAdManager::HideBanner()");
    // Comes first, so that a `ShowBannerDelayed` still waiting as this component's coroutine can't
    // load a banner after this one is destroyed. It ends the component's other coroutines as well.
    StopAllCoroutines();
    Services::Ads().DestroyBanner();
    SwitchBackdrop(false);
}

// Asks again every frame without a time limit, so while ads are removed or no banner is loaded it
// just keeps waiting.
Task AbstractAdManager::ShowBannerDelayed() {
    while (!IsBannerAvailable()) co_await Wait::NextFrame();
    co_await Wait::Seconds(BannerDelaySeconds);
    Services::Ads().LoadBanner(true);
    SwitchBackdrop(true);
}

void AbstractAdManager::SwitchBackdrop(bool on) const {
    // The first call makes the backdrop even when it is only to be switched off. Without a
    // template nothing happens.
    if (const Ref<SceneObject> backdrop = BannerResourceLoader::Instance().Canvas()) backdrop->SetActive(on);
}

void AbstractAdManager::FireEvent(const std::string& name) const {
    _gameContext->FireAnalyticsEvent(name, {}, -1);
}

// `OnStart` calls this before anything else that matters, so the throw also keeps it from reaching
// `SetUpPelmoraAdsCallbacks`.
void AdManagerNetworkA::InitPelmoraAds() {
    throw NotImplemented("AdManagerNetworkA: the build switch of network A is undefined.");
}

void AdManagerNetworkA::SetUpPelmoraAdsCallbacks() {
    throw NotImplemented("AdManagerNetworkA: the build switch of network A is undefined.");
}

// Ends `OnStart` at the same point as network A does.
void AdManagerNetworkB::InitPelmoraAds() {
    throw NotImplemented("AdManagerNetworkB: the build switch of network B is undefined.");
}

void AdManagerNetworkB::SetUpPelmoraAdsCallbacks() {
    throw NotImplemented("AdManagerNetworkB: the build switch of network B is undefined.");
}

}  // namespace Korvel::Ads
