/*
 * Notes the calls made to services in public lists, which a test reads afterwards.
 * `RecordingServices` makes one recorder per interface and hands it to the current world, where
 * the code under test finds it. Availability is answered from fields that the test may set, while
 * callbacks are stored until the test runs them. The recorders share no state, so the order of
 * calls to different services isn't kept.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/world.h"
#include "services/ad_facade.h"
#include "services/analytics.h"
#include "services/attribution.h"
#include "services/social_events.h"
#include "services/store_review.h"

// Services that note what they are told, and answer when the test says so. Remote values need no such form: load a
// text into `Services::RemoteValues()`.

namespace Korvel::Testing {

class RecordingAnalytics final : public Services::IAnalytics {
public:
    struct CustomReport {
        // Owns its text, because the view passed to `CustomEvent` may not outlive the call.
        std::string type;
        int level;
        Services::AnalyticsParameters parameters;
    };

    void LevelStarted(int level) override { levels.push_back(fmt::format("started {}", level)); }
    void LevelCompleted(int level) override { levels.push_back(fmt::format("completed {}", level)); }
    void LevelFailed(int level) override { levels.push_back(fmt::format("failed {}", level)); }
    void CustomEvent(std::string_view type, int level, const Services::AnalyticsParameters& parameters) override {
        events.push_back({std::string(type), level, parameters});
    }
    void Transaction(const Services::MoneyTransaction& transaction) override { transactions.push_back(transaction); }

    std::vector<std::string> EventTypes() const {
        std::vector<std::string> types;
        for (const CustomReport& event : events) types.push_back(event.type);
        return types;
    }

    std::vector<std::string> levels;  ///< Such as "started 1", "completed 1" and "failed 2".
    std::vector<CustomReport> events;
    std::vector<Services::MoneyTransaction> transactions;
};

/// Has every ad until told otherwise. End a video by calling `onRewardedResult`.
class RecordingAds final : public Services::IAdFacade {
public:
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
    // Only notes the call: `rewardedAvailable` stays as it is, and no result is raised.
    void ShowRewardedVideo() override { calls.push_back("ShowRewardedVideo"); }
    void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
    bool IsInterstitialTimerReady(float) const override { return timerReady; }
    void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
    void LoadBanner(bool showWhenLoaded) override { calls.push_back(fmt::format("LoadBanner({})", showWhenLoaded)); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void DestroyBanner() override { calls.push_back("DestroyBanner"); }

    bool rewardedAvailable = true;
    bool timerReady = true;
    std::vector<std::string> calls;
};

/// Becomes ready on `FinishInitializing`.
class RecordingSocialEvents final : public Services::ISocialEvents {
public:
    struct Report {
        Services::SocialEvent event;
        Services::SocialParameters parameters;
    };

    bool IsInitialized() const override { return _initialized; }
    // Leaves `_initialized` alone. A callback added after `FinishInitializing` isn't run at once;
    // it waits for the next call of that method.
    void Initialize(Callback<void()> onReady) override {
        calls.push_back("Initialize");
        _onReady += onReady;
    }
    void ActivateApp() override { calls.push_back("ActivateApp"); }
    void EnableAdvertiserTracking() override { calls.push_back("EnableAdvertiserTracking"); }
    void LogAppEvent(Services::SocialEvent event, const Services::SocialParameters& parameters) override {
        events.push_back({event, parameters});
    }

    void FinishInitializing() {
        // Set before the callbacks run, so one that asks `IsInitialized` gets true.
        _initialized = true;
        _onReady.RaiseAndClear();
    }

    std::vector<std::string> calls;
    // Kept apart from `calls`, so a test can't tell whether an event came before or after
    // `ActivateApp`.
    std::vector<Report> events;

private:
    bool _initialized = false;
    Event<> _onReady;
};

class RecordingAttribution final : public Services::IAttribution {
public:
    void Track(const Services::AttributedEvent& event) override { events.push_back(event); }

    std::vector<Services::AttributedEvent> events;
};

/// Keeps each step's callback for the test to call.
class RecordingStoreReview final : public Services::IStoreReview {
public:
    struct Launched {
        Services::ReviewTicket ticket;
        Callback<void(Services::ReviewError)> onDone;
    };

    void RequestTicket(Callback<void(Services::ReviewError, Services::ReviewTicket)> onDone) override {
        requests.push_back(onDone);
    }
    void Launch(Services::ReviewTicket ticket, Callback<void(Services::ReviewError)> onDone) override {
        launches.push_back({ticket, onDone});
    }

    // In a deque, `push_back` leaves references to the elements valid, so a test can run a stored
    // callback in place even if it makes another request. Entries stay until the test removes
    // them.
    std::deque<Callback<void(Services::ReviewError, Services::ReviewTicket)>> requests;
    std::deque<Launched> launches;
};

/// Provides the current world with all the recording services.
class RecordingServices {
    template <class Interface, class Recording>
    static Recording& Provide() {
        return static_cast<Recording&>(World::Provide<Interface>(std::make_shared<Recording>()));
    }

public:
    // These references are set when the object is made. The recorders are handed to the world and
    // can outlive this object, but after a `Restart` of the fixture a new `RecordingServices` is
    // needed. Even a const object lets a test change the recorders.
    RecordingAnalytics& analytics = Provide<Services::IAnalytics, RecordingAnalytics>();
    RecordingAds& ads = Provide<Services::IAdFacade, RecordingAds>();
    RecordingSocialEvents& social = Provide<Services::ISocialEvents, RecordingSocialEvents>();
    RecordingAttribution& attribution = Provide<Services::IAttribution, RecordingAttribution>();
    RecordingStoreReview& review = Provide<Services::IStoreReview, RecordingStoreReview>();
};

}  // namespace Korvel::Testing
