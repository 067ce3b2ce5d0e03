/*
 * Counts play time on a routine and asks for a store review whenever the count passes the next due
 * time. OnCreate reads the first delay and the interval, and Start hooks up the routine and the
 * level event once the flow controller is available. Tick either prompts at once or raises
 * `_willItBeShown`, which LevelCreated answers. The Android prompt then runs in two callback
 * steps, ticket and launch.
 */
#include "economy/rating/rate_us_manager.h"

#include "economy/ads/ad_analytics_references.h"
#include "economy/analytics/game_context_with_analytics.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "frame/flow/menu_manager.h"

namespace Korvel::Ads {
namespace {

const char* ErrorName(Services::ReviewError error) {
    switch (error) {
        case Services::ReviewError::None: return "None";
        case Services::ReviewError::StoreUnavailable: return "StoreUnavailable";
        case Services::ReviewError::RequestFailed: return "RequestFailed";
        case Services::ReviewError::LaunchFailed: return "LaunchFailed";
    }
    // Reached only by a value outside the listed errors.
    return "Unknown";
}

void LogFailure(Services::ReviewError error) {
    Log::Info("<color=red>RateUsManager --> cannot request store review</color>");
    Log::Info("{}", ErrorName(error));
}

}  // namespace

void RateUsManager::RateUsAndroidImpl::ShowPrompt() {
    Log::Info("<color=yellow>RateUsManager --> requesting store review</color>");
    _reviewManager->RequestTicket(Bind(&*_runner, [this](Services::ReviewError error, Services::ReviewTicket ticket) {
        TicketReceived(error, ticket);
    }));
}

void RateUsManager::RateUsAndroidImpl::TicketReceived(Services::ReviewError error, Services::ReviewTicket ticket) {
    // A failure ends this attempt without a retry. The manager's schedule moves on regardless of
    // the outcome, so the next request comes after the usual interval.
    if (error != Services::ReviewError::None) return LogFailure(error);
    _playReviewInfo = ticket;
    Log::Info("<color=yellow>RateUsManager --> launching store review</color>");
    _reviewManager->Launch(ticket, Bind(&*_runner, [this](Services::ReviewError result) { Launched(result); }));
}

void RateUsManager::RateUsAndroidImpl::Launched(Services::ReviewError error) {
    _playReviewInfo.reset();
    if (error != Services::ReviewError::None) LogFailure(error);
}

void RateUsManager::RateUsNoOpImpl::ShowPrompt() {
    Log::Info("<color=green>Rate us success :)</color>");
}

void RateUsManager::Describe(Fields<RateUsManager>& fields) {
    // The delays are not fields here, since OnCreate takes them from the analytics references.
    fields.Add("levelBased", &RateUsManager::levelBased);
}

void RateUsManager::OnCreate() {
    Behaviour::OnCreate();
    _context = GetComponent<Telemetry::GameContextWithAnalytics>();
    _willItBeShown = false;
    _rateUs = std::make_unique<RateUsAndroidImpl>(*this);
    AdAnalyticsReferences& references = _context->GetAnalytics<AdAnalyticsReferences>();
    _inception = references.RateUsFirst.Value();
    _delta = references.RateUsFrequency.Value();
    _clock = 0;
    _nextPrompt = static_cast<float>(_inception);
    // Comes last, so that the prompt and the times are already set when Start lets Tick and
    // LevelCreated run.
    _context->GetMenuManagerSafe(Bind(this, &RateUsManager::Start));
}

void RateUsManager::Start(HyperCasualSetup::FlowController& flow) {
    _context->GetRoutineManager().DoRoutine(Bind(this, &RateUsManager::Tick));
    flow.onPlayerCreated += Bind(this, &RateUsManager::LevelCreated);
}

void RateUsManager::Tick(float /*progress*/, const Value& /*data*/) {
    // A prompt that waits for a level holds the clock, so the next interval counts from when it was shown.
    if (_willItBeShown) return;
    _clock += Time::Delta();
    // Strictly later: a clock exactly equal to the due time waits for another tick.
    if (!(_nextPrompt < _clock)) return;
    if (levelBased) {
        _willItBeShown = true;
        return;
    }
    // Adds to the due time and not to the clock, so a late tick does not shift the schedule. With
    // a first delay of 60 and an interval of 120, a prompt at 60.02 is followed by one due at 180.
    _nextPrompt += static_cast<float>(_delta);
    _rateUs->ShowPrompt();
}

void RateUsManager::LevelCreated(HyperCasualSetup::FlowController& /*flow*/,
                                 HyperCasualSetup::BaseLevelPlayer& /*player*/) {
    if (!_willItBeShown) return;
    _rateUs->ShowPrompt();
    _willItBeShown = false;
    // Counts from the held clock: if it stopped at 60.02 and the interval is 120, the next prompt
    // is due at 180.02, however long the level took to come.
    _nextPrompt = _clock + static_cast<float>(_delta);
}

}  // namespace Korvel::Ads
