/*
 * Declares the local analytics, social and attribution services, which have nothing in common but
 * the journal they write to.
 */
#pragma once

#include "services/analytics.h"
#include "services/attribution.h"
#include "services/social_events.h"

// The services that only report. Each report becomes one JSON line in the `EventJournal`.

namespace Korvel::Services {

class JournalAnalytics final : public IAnalytics {
public:
    void LevelStarted(int level) override;
    void LevelCompleted(int level) override;
    void LevelFailed(int level) override;
    void CustomEvent(std::string_view type, int level, const AnalyticsParameters& parameters) override;
    void Transaction(const MoneyTransaction& transaction) override;
};

// Reports are recorded before `Initialize` as well as after it; the flag only answers
// `IsInitialized`.
class JournalSocialEvents final : public ISocialEvents {
public:
    bool IsInitialized() const override { return _initialized; }
    // Calls `onReady` before returning, so whatever the callback uses must be ready before this
    // call.
    void Initialize(Callback<void()> onReady) override;
    void ActivateApp() override;
    void EnableAdvertiserTracking() override;
    void LogAppEvent(SocialEvent event, const SocialParameters& parameters) override;

private:
    bool _initialized = false;
};

class JournalAttribution final : public IAttribution {
public:
    void Track(const AttributedEvent& event) override;
};

}  // namespace Korvel::Services
