/*
 * Turns analytics, social and attribution calls into JSON lines. Each reporting method gathers its
 * own details and passes them to `Record`, which puts the time, service and event in front and
 * appends the text to the world's `EventJournal`. The only state kept here is the social service's
 * flag, and no report depends on it.
 */
#include "services/local/journal_services.h"

#include <array>
#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "services/local/event_journal.h"

namespace Korvel::Services {
namespace {

using Json = nlohmann::ordered_json;

// Details join the line at its top level, so one named "time", "service" or "event" would replace
// the common value.
void Record(std::string_view service, std::string_view event, const Json& details = Json::object()) {
    Json line{{"time", std::chrono::system_clock::to_time_t(Time::WallTime())}, {"service", service}, {"event", event}};
    line.update(details);
    // Without indentation a record stays on one line, as line breaks within texts are escaped.
    // Invalid UTF-8 is replaced, where the default would throw.
    World::Get<EventJournal>().Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

void JournalAnalytics::LevelStarted(int level) {
    Record("analytics", "level_started", {{"level", level}});
}

void JournalAnalytics::LevelCompleted(int level) {
    Record("analytics", "level_completed", {{"level", level}});
}

void JournalAnalytics::LevelFailed(int level) {
    Record("analytics", "level_failed", {{"level", level}});
}

void JournalAnalytics::CustomEvent(std::string_view type, int level, const AnalyticsParameters& parameters) {
    // The caller chooses these keys, so they get an object of their own: a parameter named "level"
    // can't replace the event's level.
    Json values = Json::object();
    for (const auto& [key, value] : parameters) values[key] = value;
    Record("analytics", "custom", {{"type", type}, {"level", level}, {"parameters", values}});
}

void JournalAnalytics::Transaction(const MoneyTransaction& transaction) {
    Record("analytics", "transaction",
           {{"type", transaction.type},
            {"level", transaction.level},
            {"amount", transaction.amount},
            {"finalAmount", transaction.finalAmount},
            {"source", transaction.source}});
}

void JournalSocialEvents::Initialize(Callback<void()> onReady) {
    // Set before the callback runs, so that a callback which asks `IsInitialized` gets true.
    _initialized = true;
    onReady();
}

void JournalSocialEvents::ActivateApp() {
    Record("social", "app_activated");
}

void JournalSocialEvents::EnableAdvertiserTracking() {
    Record("social", "advertiser_tracking_enabled");
}

void JournalSocialEvents::LogAppEvent(SocialEvent event, const SocialParameters& parameters) {
    // In the order of `SocialEvent`, whose value is the index: `LevelAchieved` is 1 and gives
    // "level_achieved". A value past the end makes `at` throw.
    constexpr std::array names{"level_started", "level_achieved", "level_failed"};
    Json values = Json::object();
    for (const auto& [key, value] : parameters) values[key] = std::visit([](auto held) { return Json(held); }, value);
    Record("social", names.at(static_cast<std::size_t>(event)), {{"parameters", values}});
}

void JournalAttribution::Track(const AttributedEvent& event) {
    Json details{{"token", event.token}};
    // An event without revenue has neither key, which tells it from one with an amount of 0.
    if (event.revenue) details.update({{"revenue", event.revenue->amount}, {"currency", event.revenue->currency}});
    Record("attribution", "track", details);
}

}  // namespace Korvel::Services
